#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QtTest>

#include <cmath>
#include <memory>

#include "tindra/tindra_window.h"
#include "ui/figure_box.h"
#include "ui/form_zoom.h"
#include "ui/game_form.h"
#include "vantor/vantor_window.h"

namespace {

std::unique_ptr<MainWindow> makeWindow(bool vantor)
{
    return vantor ? makeFrmVantor(std::make_unique<StdRandomSource>())
                  : makeFrmTindra(std::make_unique<StdRandomSource>());
}

QString nameOf(const ControlRow& row)
{
    return QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
}

// The height a label's word-wrapped caption takes.
int captionHeight(const QLabel* label)
{
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->width(), 100'000), Qt::TextWordWrap, label->text())
        .height();
}

// Whether a button's caption, as wrapped, fits inside it.
bool captionFits(const QAbstractButton* button, int spacing = 0)
{
    const QFontMetrics metrics(button->font());
    int room = button->width() - spacing;
    if (qobject_cast<const QCheckBox*>(button)) {
        room -= button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button);
    }
    const QStringList lines = button->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room) {
            return false;
        }
    }
    return metrics.lineSpacing() * lines.size() <= button->height();
}

// The side of a check box's square as its style draws it.
int squareOf(const QWidget* box)
{
    return box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
}

// The width a line edit shows text in without scrolling: less its frame (a pixel in the
// Fusion style) and its margin (two pixels) either side, and a pixel for the cursor.
int textRoom(const QWidget* box)
{
    return box->width() - 2 * (1 + 2) - 1;
}

void addGamesAtEachZoom()
{
    QTest::addColumn<bool>("vantor");
    QTest::addColumn<int>("percent");
    for (const bool vantor : {true, false}) {
        for (const int percent : {100, 150, 200}) {
            QTest::addRow("%s at %d%%", vantor ? "vantor" : "tindra", percent) << vantor << percent;
        }
    }
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The suite runs a second time with the desktop scaled twice over; make sure it is.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            const auto window = makeWindow(true);
            window->show();
            QCOMPARE(window->devicePixelRatio(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        }
    }

    void zoomScalesTheWholeForm_data() { addGamesAtEachZoom(); }

    // Places, sizes and faces all scale together: every control stays inside the form,
    // keeps its proportions, overlaps nothing it did not overlap as designed, and no caption
    // is cut that fitted as designed.
    void zoomScalesTheWholeForm()
    {
        QFETCH(bool, vantor);
        QFETCH(int, percent);
        const auto designed = makeWindow(vantor);
        const auto window = makeWindow(vantor);
        window->show();
        window->zoom().setPercent(percent);
        QCOMPARE(window->zoom().percent(), percent);
        const double scale = percent / 100.0;
        const auto* form = window->findChild<GameForm*>();
        QCOMPARE(form->size(), (QSizeF(form->designSize()) * scale).toSize());

        const FormTable& table = vantor ? vantorForm() : tindraForm();
        QList<QWidget*> controls;
        for (const ControlRow& row : table.controls) {
            auto* control = window->findChild<QWidget*>(nameOf(row));
            auto* original = designed->findChild<QWidget*>(nameOf(row));
            controls << control;
            const QRect place = control->geometry();
            const QRect design = original->geometry();
            QVERIFY2(form->rect().contains(place), qPrintable(nameOf(row)));
            for (const auto& [zoomed, planned] :
                 {std::pair(place.left(), design.left() * scale),
                  std::pair(place.top(), design.top() * scale),
                  std::pair(place.width(), design.width() * scale),
                  std::pair(place.height(), design.height() * scale)}) {
                QVERIFY2(std::abs(zoomed - planned) <= 1.0, qPrintable(nameOf(row)));
            }
            if (qobject_cast<QLabel*>(control)) {
                // A label steps its face down where the scaled face would cut its caption, as
                // the title does by a hair at some scales: so the face at 100 % may be a step
                // below the table's, and the zoomed one a step or two either side of its scale.
                const double face = original->font().pointSizeF() * scale;
                QVERIFY2(std::abs(control->font().pointSizeF() - face) <= 1.0 * scale,
                         qPrintable(nameOf(row)));
            } else if (!qobject_cast<FigureBox*>(control)) {
                QCOMPARE(control->font().pointSizeF(), original->font().pointSizeF() * scale);
            }
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                QVERIFY2(captionFits(button), qPrintable(nameOf(row)));
            }
            if (qobject_cast<QCheckBox*>(control)) {
                QVERIFY2(std::abs(squareOf(control) - squareOf(original) * scale) <= 1.0,
                         qPrintable(nameOf(row)));
            }
            const auto* label = qobject_cast<QLabel*>(control);
            const auto* originalLabel = qobject_cast<QLabel*>(original);
            if (label && captionHeight(originalLabel) <= originalLabel->height()) {
                QVERIFY2(captionHeight(label) <= label->height(), qPrintable(nameOf(row)));
            }
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const bool overlapsAsDesigned =
                    designed->findChild<QWidget*>(controls[i]->objectName())
                        ->geometry()
                        .intersects(
                            designed->findChild<QWidget*>(controls[j]->objectName())->geometry());
                QVERIFY2(overlapsAsDesigned ||
                             !controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
            }
        }
    }

    // Fit to Window fills the window's width or height with the form, keeps its proportions,
    // and follows the window as it is resized; Actual Size brings the designed form back.
    void fitToWindowFollowsTheWindow()
    {
        const auto designed = makeWindow(true);
        const auto window = makeWindow(true);
        window->resize(1600, 1000);
        window->show();
        window->zoom().setFitToWindow(true);
        QVERIFY(window->actions().fitToWindow->isChecked());
        const auto* form = window->findChild<GameForm*>();
        const auto* area = window->findChild<QScrollArea*>();
        for (const QSize size : {QSize(1600, 1000), QSize(900, 1000), QSize(1200, 500)}) {
            window->resize(size);
            QTRY_VERIFY(std::abs(form->width() - area->viewport()->width()) <= 1 ||
                        std::abs(form->height() - area->viewport()->height()) <= 1);
            QVERIFY(form->width() <= area->viewport()->width() + 1);
            QVERIFY(form->height() <= area->viewport()->height() + 1);
            QVERIFY(std::abs(form->width() * 1.0 / form->height() -
                             form->designSize().width() * 1.0 / form->designSize().height()) <
                    0.01);
            // The check box's square grows and shrinks with the form, as its caption does.
            QVERIFY(std::abs(squareOf(window->findChild<QCheckBox*>()) -
                             squareOf(designed->findChild<QCheckBox*>()) * form->scale()) <= 1.0);
        }
        window->actions().actualSize->trigger();
        QVERIFY(!window->actions().fitToWindow->isChecked());
        QCOMPARE(form->size(), form->designSize());
        window->resize(1600, 1000);
        QCOMPARE(form->size(), form->designSize());
    }

    // At every scale Fit to Window can reach, not only the steps, every button's and the check
    // box's caption stays whole: the check box's indicator keeps its size as the form shrinks,
    // so its caption takes a smaller face where it must.
    void captionsStayWholeAtEveryFittedScale()
    {
        for (const bool vantor : {true, false}) {
            const auto window = makeWindow(vantor);
            window->show();
            auto* form = window->findChild<GameForm*>();
            for (int percent = FormZoom::kSteps.front(); percent <= 150; ++percent) {
                form->setScale(percent / 100.0);
                for (auto* button : form->findChildren<QAbstractButton*>()) {
                    const int spacing = qobject_cast<QCheckBox*>(button)
                                            ? button->style()->pixelMetric(
                                                  QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
                                            : 0;
                    QVERIFY2(
                        captionFits(button, spacing),
                        qPrintable(
                            QStringLiteral("%1 at %2 %").arg(button->objectName()).arg(percent)));
                }
            }
        }
    }

    // Zoom In and Out step through the steps and stop at either end.
    void zoomStepsStopAtTheEnds()
    {
        const auto window = makeWindow(false);
        FormZoom& zoom = window->zoom();
        window->actions().zoomIn->trigger();
        QCOMPARE(zoom.percent(), 110);
        for (int i = 0; i < 20; ++i) {
            window->actions().zoomIn->trigger();
        }
        QCOMPARE(zoom.percent(), FormZoom::kSteps.back());
        for (int i = 0; i < 20; ++i) {
            window->actions().zoomOut->trigger();
        }
        QCOMPARE(zoom.percent(), FormZoom::kSteps.front());
        window->actions().actualSize->trigger();
        QCOMPARE(zoom.percent(), 100);
    }

    void longFiguresStayWhole_data() { addGamesAtEachZoom(); }

    // A 10- or 13-digit figure in any box is seen whole, in a smaller face if need be; where
    // even the smallest readable face is too large, the tooltip and the value a screen
    // reader reads carry the whole figure.
    void longFiguresStayWhole()
    {
        QFETCH(bool, vantor);
        QFETCH(int, percent);
        const auto window = makeWindow(vantor);
        window->show();
        window->zoom().setPercent(percent);
        const QList<FigureBox*> boxes = window->findChildren<FigureBox*>();
        QVERIFY(boxes.size() >= 10);
        for (FigureBox* box : boxes) {
            const QFont designed = box->font();
            for (const QString& figure :
                 {QStringLiteral("1234567890"), QStringLiteral("-1234567890123"),
                  QStringLiteral("1234567890123")}) {
                box->setText(figure);
                const QString where = box->objectName() + QLatin1Char(' ') + figure;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
                QCOMPARE(accessible->text(QAccessible::Value), figure);
                QVERIFY2(box->font().pointSizeF() <= designed.pointSizeF(), qPrintable(where));
                const int room = textRoom(box);
                if (QFontMetrics(box->font()).horizontalAdvance(figure) <= room) {
                    QVERIFY2(box->showsWhole(), qPrintable(where));
                    continue;
                }
                QVERIFY2(!box->showsWhole(), qPrintable(where));
                QCOMPARE(box->font().pointSizeF(),
                         std::min(FigureBox::kMinimumPoints, designed.pointSizeF()));
                QVERIFY2(box->toolTip().contains(figure), qPrintable(where));
                // The leading digits, which say the figure's size, stay in sight.
                QCOMPARE(box->cursorPosition(), 0);
            }
            box->setText(QStringLiteral("7"));
            QCOMPARE(box->font(), designed);
            QVERIFY(!box->toolTip().contains(QLatin1String("1234")));
        }
        // The widest boxes show even 13 digits whole.
        auto* tickets = window->findChild<FigureBox*>("txtTotalGames");
        tickets->setText(QStringLiteral("1234567890123"));
        QVERIFY(tickets->showsWhole());
    }

    // The figure that once lost its leading digits at Maximum now shows them all.
    void megaCountShowsEveryDigit()
    {
        const auto window = makeFrmVantor(std::make_unique<StdRandomSource>());
        window->show();
        auto* mega = window->findChild<FigureBox*>("txtBonusTot");
        mega->setText(QStringLiteral("76719327"));
        QVERIFY(mega->showsWhole());
        QVERIFY(QFontMetrics(mega->font()).horizontalAdvance(mega->text()) <= textRoom(mega));
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
