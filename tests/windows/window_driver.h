#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// Drives a main window as a user does: by control names, clicks and typing.

inline QString text(const QWidget* window, const char* box)
{
    return window->findChild<QLineEdit*>(QLatin1String(box))->text();
}

inline QString caption(const QWidget* window, const char* label)
{
    return window->findChild<QLabel*>(QLatin1String(label))->text();
}

inline void click(const QWidget* window, const char* control)
{
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(control));
    QVERIFY2(button, control);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
}

inline void type(const QWidget* window, const char* box, const QString& typed)
{
    auto* edit = window->findChild<QLineEdit*>(QLatin1String(box));
    edit->clear();
    QTest::keyClicks(edit, typed);
}

// Presses the modal window's OK once it is up: a message box's OK, or the button named.
inline void pressOkWhenModal(const char* button)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        QAbstractButton* ok = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ok = box->button(QMessageBox::Ok);
        } else {
            ok = modal->findChild<QAbstractButton*>(QLatin1String(button));
        }
        if (ok) {
            poll->deleteLater();
            ok->click();
        }
    });
    poll->start(10);
}
