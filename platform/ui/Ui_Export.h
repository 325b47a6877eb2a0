#pragma once

// The dialog layer is one shared library that a program and the add-in it
// loads share; it is built with hidden visibility, so only what carries
// this mark is its API.
#if defined(QF_UI_BUILDING)
#define QF_UI_API __attribute__((visibility("default")))
#else
#define QF_UI_API
#endif
