// The keys of the lesson's exercises: the built-in lesson's are named; an exercise a lesson
// adds after them takes the next number, Exercise{5} and on.
#pragma once

enum class Exercise : int { Ex1, Ex2a, Ex2b, Ex3, Ex4 };
