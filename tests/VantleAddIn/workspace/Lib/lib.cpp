int run(int times){return times*2;}
