#pragma once
// Saves a picture of the main window as it stands after start-up. Needs a QApplication.

#include <QString>

// Returns the process exit code: 0 when the picture was saved.
int RenderStartWindow(const QString& PictureFile);
