#pragma once

#include <QFont>
#include <QLineEdit>

// A read-only box the simulation writes a figure into. A figure too long for the box is shown
// whole in a smaller face rather than scrolled; below a readable size it keeps that size, and
// the tooltip and the accessible value carry the whole figure.
//
// While a run goes, showFigure() paints each new figure without telling assistive technology;
// setText() tells it. The main window tells at a bounded pace, so a screen reader hears each
// figure at most about once a second rather than with every repaint.
class FigureBox final : public QLineEdit {
    Q_OBJECT

public:
    // The smallest face a figure shrinks to.
    static constexpr double kMinimumPoints = 6.0;

    explicit FigureBox(QWidget* parent = nullptr);

    // The face the figure is shown in when it fits: the form's, at the current zoom.
    void setBaseFont(const QFont& font);
    // What the box counts, shown as its tooltip.
    void setTip(const QString& tip);
    // Whether the whole figure is in sight.
    bool showsWhole() const { return m_whole; }

    // Paints the figure at once; text() and assistive technology keep the last one told.
    void showFigure(const QString& figure);
    // The figure in sight: the last shown, or the text when none is shown since.
    QString shownFigure() const;

    // What a screen reader calls the box: "Picked Three out of Five", and the word after the
    // figure ("times"), if any.
    void setSpokenCaption(const QString& caption, const QString& unit = {});
    // "Picked Three out of Five: 301 times", the figure being the one last told.
    QString spokenName() const;
    // A figure as it is said with its unit: "301 times", "1 time", and "none yet" while the
    // box is blank, whatever the unit. unit is the plural the form shows; its singular drops
    // the last "s".
    static QString spokenCount(const QString& figure, const QString& unit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    int room() const;
    void updateTip();

    QFont m_base;
    QString m_tip;
    QString m_caption;
    QString m_unit;
    // A figure painted but not yet told; null when the text is the figure in sight.
    QString m_live;
    // Digits are all of a width, so a figure needs fitting again only when its length changes.
    qsizetype m_fittedLength = -1;
    bool m_whole = true;
};
