/*
 * Keeps what the programs remember in QSettings, with each Key looked up in one table that holds
 * its stored name and its default. value() turns a hand-edited entry of the wrong type back into
 * the default. Secondary windows are kept under a group of their own, one per window key. With no
 * organisation name the store is never made: every read then gives the default, and every write is
 * dropped.
 */
#include "ui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

struct SettingRow {
    Settings::Key key;
    const char* name;
    QVariant fallback;
};

// Rows sit in the enum's order, because rowFor indexes by the Key's number. A new Key needs its
// row at the same place, which value() asserts.
const std::array<SettingRow, 3>& settingRows()
{
    static const std::array<SettingRow, 3> rows{{
        {Settings::Key::Speed, "game/speed", QStringLiteral("normal")},
        {Settings::Key::ZoomPercent, "view/zoomPercent", 100},
        {Settings::Key::FitToWindow, "view/fitToWindow", false},
    }};
    return rows;
}

const SettingRow& rowFor(Settings::Key key)
{
    return settingRows()[static_cast<std::size_t>(key)];
}

// For a window kept as "x" and the entry "open", this gives "windows/x/open".
QString windowKey(const QString& window, const char* what)
{
    return QStringLiteral("windows/%1/%2").arg(window, QLatin1String(what));
}

}  // namespace

Settings::Settings()
{
    // A QSettings made without arguments takes the names set on the application, so without them
    // there is nothing to open.
    if (!QCoreApplication::organizationName().isEmpty()) {
        m_store = std::make_unique<QSettings>();
    }
}

Settings::~Settings() = default;

void Settings::moveFrom(const QString& organisation, const QString& application)
{
    QSettings present;
    QSettings former(organisation, application);
    const QStringList keys = former.allKeys();
    // If there is nothing to move, or the present settings already hold something, the old file is
    // left as it is.
    if (keys.isEmpty() || !present.allKeys().isEmpty()) {
        return;
    }
    for (const QString& key : keys) {
        present.setValue(key, former.value(key));
    }
    present.sync();
    // The old file is removed only after the copy has been written without error, so a failed
    // write keeps the settings where they were.
    if (present.status() == QSettings::NoError) {
        const QString file = former.fileName();
        QFile::remove(file);
        // The old organisation's folder goes too once nothing else is in it.
        QDir().rmdir(QFileInfo(file).path());
    }
}

QVariant Settings::value(Key key) const
{
    const SettingRow& row = rowFor(key);
    Q_ASSERT(row.key == key);
    if (!m_store) {
        return row.fallback;
    }
    const QVariant stored = m_store->value(QLatin1String(row.name), row.fallback);
    // A value edited by hand into something of another type counts as never set. Read back
    // from the file, every value is text.
    switch (row.fallback.typeId()) {
        // A hand-edited "abc" fails toInt and gives back the default.
        case QMetaType::Int: {
            bool ok = false;
            const int number = stored.toInt(&ok);
            return ok ? QVariant(number) : row.fallback;
        }
        case QMetaType::Bool: {
            const QString answer = stored.toString();
            if (answer == QLatin1String("true") || answer == QLatin1String("false")) {
                return answer == QLatin1String("true");
            }
            return row.fallback;
        }
        default:
            return stored;
    }
}

void Settings::setValue(Key key, const QVariant& value)
{
    if (m_store) {
        m_store->setValue(QLatin1String(rowFor(key).name), value);
    }
}

QByteArray Settings::windowGeometry(const QString& window) const
{
    return m_store ? m_store->value(windowKey(window, "geometry")).toByteArray() : QByteArray();
}

bool Settings::windowOpen(const QString& window) const
{
    return m_store && m_store->value(windowKey(window, "open"), false).toBool();
}

void Settings::setWindow(const QString& window, const QByteArray& geometry, bool open)
{
    if (m_store) {
        m_store->setValue(windowKey(window, "geometry"), geometry);
        m_store->setValue(windowKey(window, "open"), open);
    }
}
