#include "ui/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr auto kNoticeName = "ntcSpoken";

// Takes no room and is never drawn: the text it carries is shown elsewhere in the window.
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

QAccessibleInterface* noticeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("SpokenNotice")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

QWidget* spokenNoticeOf(const QWidget* window)
{
    return window->window()->findChild<SpokenNotice*>(QLatin1String(kNoticeName),
                                                      Qt::FindDirectChildrenOnly);
}

void speakNotice(QWidget* window, const QString& text)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    QWidget* notice = spokenNoticeOf(window);
    if (!notice) {
        notice = new SpokenNotice(window->window());
        notice->setObjectName(QLatin1String(kNoticeName));
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAccessibleName(text);
        notice->show();  // tells of itself as shown
        return;
    }
    notice->setAccessibleName(text);
    // Shown again each time, as a desktop's notification pops up: the event a screen reader
    // speaks, naming the notice and reading its text.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#include "spoken_notice.moc"
