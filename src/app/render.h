#pragma once
// Saves a picture of the main window as it stands after start-up. Needs a QApplication.

#include <QString>

#include <string>

// Opens TopicFile first when it is not empty. Returns the process exit code: 0 when the
// picture was saved.
int RenderStartWindow(const QString& PictureFile, const std::string& TopicFile);
