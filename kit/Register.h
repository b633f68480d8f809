#pragma once

#include "runtime/movie/ClassRegistry.h"

// Registers a clip class under its own name, the class name its symbols carry in the movie
// description, so that each class is named once:
//
//   void registerShellClasses(rt::ClassRegistry& classes) {
//     KIT_CLASS(classes, VornakMc_2_12);
//     ...
//
// Write the class unqualified, inside its namespace: the text of the name is the class name.
#define KIT_CLASS(registry, Class) (registry).add<Class>(#Class)
