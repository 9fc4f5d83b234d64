// The exercises of the built-in lesson.
#pragma once

enum class Exercise { Ex1, Ex2a, Ex2b, Ex3, Ex4 };
