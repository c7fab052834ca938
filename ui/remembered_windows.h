#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;
class Settings;

// The secondary windows whose places, sizes and open state outlive the program: each is
// reopened at start where it was left.
class RememberedWindows final : public QObject {
    Q_OBJECT

public:
    RememberedWindows(QWidget* mainWindow, Settings& settings);

    // One secondary window: the key it is kept under, the action that opens it, and the
    // window itself once open (null before).
    void add(const QString& key, QAction* opener, std::function<QWidget*()> window);
    // At start: opens the windows that were open when the program last closed. The window
    // manager may hand them the focus after front is shown: front takes it back, once for
    // each, in the first moments.
    void reopen();
    void keepInFront(QWidget* front);
    // Notes every window's place and whether it is open, as the program closes.
    void saveAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QString key;
        QAction* opener;
        std::function<QWidget*()> window;
        QPointer<QWidget> tracked;
    };

    void track(Row& row);
    void save(const Row& row, bool open);

    QWidget* m_mainWindow;
    Settings& m_settings;
    std::vector<Row> m_rows;
    bool m_closing = false;
    QPointer<QWidget> m_front;
    std::vector<QPointer<QWidget>> m_reopened;
    QElapsedTimer m_sinceReopened;
};
