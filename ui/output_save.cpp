/*
 * Turns a window's output into bytes in memory and writes them through OutputFile, turning its
 * error into a message for the user. ask ties the steps together: it takes the last folder from
 * the settings, prompts for a path, builds the bytes for that path and writes them. Then it either
 * warns with the reason, or remembers the folder and speaks the success.
 */
#include "ui/output_save.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QWidget>

#include "core/output_file.h"
#include "ui/prompts.h"
#include "ui/spoken_notice.h"

namespace output_save {

QString write(const QString& path, const QByteArray& bytes)
{
    OutputFile file(QFile::encodeName(path).toStdString());
    // The && chain stops at the first step that fails, and the error is read after that.
    if (file.open() &&
        file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) &&
        file.commit()) {
        return {};
    }
    // OutputFile says "cannot write PATH: reason"; the reason is what the user needs.
    const QString error = QString::fromStdString(file.error());
    // The last ": " is taken, so a path that contains ": " still leaves only the reason. For
    // "cannot write /a: b.csv: Permission denied" this gives "Permission denied"; with no colon,
    // the whole error is shown.
    const qsizetype colon = error.lastIndexOf(QLatin1String(": "));
    const QString reason = colon < 0 ? error : error.mid(colon + 2);
    return QObject::tr("Could not save %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

QByteArray chartBytes(QWidget* view, const QString& title, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only the suffix picks the format, compared without case: "chart.SVG" gives SVG, while any
    // other suffix or none gives PNG.
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // The size and view box are taken from the widget, so the SVG keeps the chart's on-screen
        // proportions.
        svg.setSize(view->size());
        svg.setViewBox(view->rect());
        svg.setTitle(title);
        QPainter painter;
        if (painter.begin(&svg)) {
            view->render(&painter);
            painter.end();
        }
    } else {
        view->grab().save(&buffer, "PNG");
    }
    return bytes;
}

void ask(Prompts& prompts, QWidget* parent, const QString& caption, const QString& name,
         const QString& filters, const char* folderKey,
         const std::function<QByteArray(const QString& path)>& bytesFor)
{
    QSettings settings;
    // With no folder saved under the key, the dialog opens in Documents.
    const QString folder =
        settings
            .value(QLatin1String(folderKey),
                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();
    const QString path =
        prompts.saveFileName(parent, caption, QDir(folder).filePath(name), filters);
    // An empty path means the dialog was cancelled, so nothing is written and the settings stay as
    // they were.
    if (path.isEmpty()) {
        return;
    }
    // The bytes are built only after a path is chosen, and from that path, which lets chartBytes
    // choose between PNG and SVG.
    if (const QString problem = write(path, bytesFor(path)); !problem.isEmpty()) {
        prompts.warning(parent, caption, problem);
        return;
    }
    // The folder is stored only after a successful write, so a failed save never moves the next
    // prompt's starting folder.
    settings.setValue(QLatin1String(folderKey), QFileInfo(path).absolutePath());
    // A failure speaks through its message box; a success shows nothing on the screen, so a
    // screen reader user would not know the file was written.
    speakNotice(parent, QObject::tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace output_save
