#include "app.h"

int main(){return run(1);}
