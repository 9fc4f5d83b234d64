// The five exercises and the factories that make their windows.
#pragma once

#include <functional>

class App;
class ExerciseFrame;

enum class Exercise { Ex1, Ex2a, Ex2b, Ex3, Ex4 };

// Makes a fresh window of one exercise; the window's load runs in it.
using ExerciseFactory = std::function<ExerciseFrame *(App &)>;

// Makes every exercise window known to the application object.
void registerExerciseWindows(App &app);
