#pragma once
// Answers the editors' questions and file choices in place of the user and
// records what the windows told the user.
#include "EditorDialogs.h"
#include "LinkSender.h"

#include <QStringList>

#include <deque>
#include <functional>

class TFakeDialogs : public TEditorDialogs {
public:
    QStringList Informed;   // every Inform text, in order
    QStringList Asked;   // every Confirm text
    std::deque<bool> Answers;   // Confirm answers; No when none left
    // Answers to "save the changes?"; when none are left, the next of
    // Answers stands for Save (true) or Discard (false).
    std::deque<TSaveAnswer> SaveAnswers;
    std::deque<QString> Files;   // file choices; cancelled when none left
    QStringList FileStarts;   // the start name of every file dialog
    QStringList Filters;
    QStringList Suffixes;   // the default suffix of every save dialog

    void Inform(QWidget*, const QString& text) override { Informed << text; }
    bool Confirm(QWidget*, const QString& text) override
    {
        Asked << text;
        if (Answers.empty())
            return false;
        const bool a = Answers.front();
        Answers.pop_front();
        return a;
    }
    TSaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override
    {
        if (SaveAnswers.empty())
            return Confirm(parent, text) ? TSaveAnswer::Save : TSaveAnswer::Discard;
        Asked << text;
        const TSaveAnswer a = SaveAnswers.front();
        SaveAnswers.pop_front();
        return a;
    }
    QString OpenFileName(QWidget*, const QString& start, const QString& filter) override { return Next(start, filter); }
    QString SaveFileName(QWidget*, const QString& start, const QString& filter, const QString& suffix) override
    {
        Suffixes << suffix;
        return Next(start, filter);
    }

private:
    QString Next(const QString& start, const QString& filter)
    {
        FileStarts << start;
        Filters << filter;
        if (Files.empty())
            return QString();
        QString f = Files.front();
        Files.pop_front();
        return f;
    }
};

// The rig link as the send editor sees it: records what is sent; part
// references stay as they are unless Substitute says otherwise.
class TFakeLinkSender : public TLinkSender {
public:
    QStringList Sent;
    std::function<QString(const QString&)> Substitute;
    QString SubstitutePartValues(const QString& value) override { return Substitute ? Substitute(value) : value; }
    bool SendString(const QString& text) override
    {
        Sent << text;
        return true;
    }
};
