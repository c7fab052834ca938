#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// What the programs remember from one run to the next, through QSettings under the
// organisation and application names main() sets. A program that names no organisation (a
// test, a benchmark) starts from the defaults every time and writes nothing.
class Settings {
public:
    // Each setting is named, with its default, once: in the table in settings.cpp.
    enum class Key { Speed, ZoomPercent, FitToWindow };

    Settings();
    ~Settings();

    // Moves what an earlier release kept under other names into the present settings, unless
    // these hold something already, and removes the old file.
    static void moveFrom(const QString& organisation, const QString& application);

    QVariant value(Key key) const;
    void setValue(Key key, const QVariant& value);

    // A secondary window's place and size (QWidget::saveGeometry) and whether it was open.
    QByteArray windowGeometry(const QString& window) const;
    bool windowOpen(const QString& window) const;
    void setWindow(const QString& window, const QByteArray& geometry, bool open);

private:
    std::unique_ptr<QSettings> m_store;  // none when nothing is kept
};
