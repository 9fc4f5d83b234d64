// Makes every exercise window known to the application object.
#pragma once

class App;

void registerExerciseWindows(App &app);
