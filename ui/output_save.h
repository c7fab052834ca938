#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class Prompts;
class QWidget;

// Saving what a window shows (a table as CSV, a chart as PNG or SVG): rendered into memory
// first, then written through OutputFile, so a failed save names the system's reason and
// leaves the file that was there byte for byte.
namespace output_save {

// Writes bytes to path; an empty answer when all went well, else the message to show:
// "Could not save /x/y.csv: No space left on device."
QString write(const QString& path, const QByteArray& bytes);

// The chart view drawn as an SVG (by the path's suffix) or a PNG image.
QByteArray chartBytes(QWidget* view, const QString& title, const QString& path);

// Asks through prompts where to save under folderKey's last good folder, then writes what
// bytesFor gives for the chosen path. The folder is remembered only when the save succeeds,
// which a screen reader is told of (speakNotice); a failure is shown with its reason.
void ask(Prompts& prompts, QWidget* parent, const QString& caption, const QString& name,
         const QString& filters, const char* folderKey,
         const std::function<QByteArray(const QString& path)>& bytesFor);

}  // namespace output_save
