#pragma once

int  run( int times ) ;
