#include <iostream>

#include "runtime/core/Runtime.h"

int main(int argc, char** argv) {
  rt::Runtime runtime;
  rt::trace("zindrel");
  return 0;
}
