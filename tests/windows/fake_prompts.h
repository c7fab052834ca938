#pragma once

#include <QStringList>

#include <functional>
#include <memory>

#include "ui/main_window.h"
#include "ui/prompts.h"

// Answers every dialog at once: messages and warnings are kept in order, and the question
// where to save gets `answer` (empty: cancelled), noting the folder it was asked from.
class FakePrompts final : public Prompts {
public:
    void message(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        messages << text;
    }
    QString saveFileName(QWidget*, const QString&, const QString& start, const QString&) override
    {
        offered << start;
        return answer;
    }
    void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }

    QStringList titles;
    QStringList messages;
    QStringList offered;
    QStringList warnings;
    QString answer;
};

// The fake a window was made with.
inline FakePrompts& fakePrompts(const MainWindow& window)
{
    return dynamic_cast<FakePrompts&>(window.prompts());
}
