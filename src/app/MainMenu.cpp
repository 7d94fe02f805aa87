/*
 * Builds the main window's actions and the popup menu that offers them. Actions are made before
 * the submenus that hold them, so one QAction can stand in several menus with a single check mark
 * and enabled state. What most actions do is left to the code that connects to them. A module with
 * an action of its own puts it in through Adopt, which swaps it for the one made here in the
 * submenus, the window and the member.
 */
#include "MainMenu.h"

#include "ResourceStr.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {

// The owner is the action's parent and so deletes it; Adopt relies on that parent to tell these
// actions from those of other modules. The object name is fixed, unlike the translated caption, so
// it can serve for lookups.
QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, bool checkable = false)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    owner->addAction(action);   // so that its shortcut, if it gets one, works in the window
    return action;
}

// A menu entry with its own caption that runs an action and follows its enabled state.
QAction* MakeEntry(QMenu* menu, const char* name, const QString& caption, QAction* target)
{
    auto* entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    // Copied once here because changed only reports later changes.
    entry->setEnabled(target->isEnabled());
    QObject::connect(entry, &QAction::triggered, target, &QAction::trigger);
    // The link is one-way: disabling the entry does not touch the target. changed fires for other
    // properties as well, so the state is simply read again. With the entry as context, the
    // connection ends when the entry is deleted.
    QObject::connect(target, &QAction::changed, entry, [entry, target] { entry->setEnabled(target->isEnabled()); });
    return entry;
}

// Creates the menu without showing it anywhere; the caller still has to add it to its parent menu.
// The owner given here decides whether Adopt finds it, since that searches the children of
// PopupMenu1.
QMenu* MakeMenu(QWidget* owner, const char* name, const QString& title)
{
    auto* menu = new QMenu(title, owner);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

}   // namespace

TMainMenu::TMainMenu(QWidget* owner) : m_owner(owner)
{
    SavePartsAction =
        MakeAction(owner, "SavePartsAction", QCoreApplication::translate("TMainMenu", "パーツの上書き保存"));
    SaveAsPartsAction =
        MakeAction(owner, "SaveAsPartsAction", QCoreApplication::translate("TMainMenu", "パーツを別名で保存"));
    LoadPartsAction =
        MakeAction(owner, "LoadPartsAction", QCoreApplication::translate("TMainMenu", "パーツファイルを読込む"));
    LoadProfileAction =
        MakeAction(owner, "LoadProfileAction", QCoreApplication::translate("TMainMenu", "プロファイルを読み込む…"));
    SaveProfileAction = MakeAction(owner, "SaveProfileAction",
                                   QCoreApplication::translate("TMainMenu", "このパネルをプロファイルとして保存…"));
    ExitAction = MakeAction(owner, "ExitAction", QCoreApplication::translate("TMainMenu", "終了"));

    // Unlike the periodic sending pair, these two share no action group: a trigger toggles just
    // its own mark, so keeping the two marks opposite is up to code.
    TrcvConnectAction = MakeAction(owner, "TrcvConnectAction", QCoreApplication::translate("TMainMenu", "接続"), true);
    TrcvDisConnectAction =
        MakeAction(owner, "TrcvDisConnectAction", QCoreApplication::translate("TMainMenu", "切断"), true);

    FormSizeEnable = MakeAction(owner, "FormSizeEnable",
                                QCoreApplication::translate("TMainMenu", "表示サイズの変更を許可する"), true);
    PartsListShowAction =
        MakeAction(owner, "PartsListShowAction", QCoreApplication::translate("TMainMenu", "パーツの表示設定"));
    // The same text that BuildMainCaption appends in edit mode, so the menu entry and the window's
    // caption agree.
    ModifyModeAction = MakeAction(owner, "ModifyModeAction", ResourceStr::PanelEditModeCaption(), true);
    ModifyPartsAction =
        MakeAction(owner, "ModifyPartsAction", QCoreApplication::translate("TMainMenu", "パネルのデザイン変更"));
    DebugDispAction =
        MakeAction(owner, "DebugDispAction", QCoreApplication::translate("TMainMenu", "モニター表示"), true);
    SendDisableAction =
        MakeAction(owner, "SendDisableAction", QCoreApplication::translate("TMainMenu", "コマンド定期送信停止"), true);
    SendEnableAction =
        MakeAction(owner, "SendEnableAction", QCoreApplication::translate("TMainMenu", "コマンド定期送信開始"), true);
    DefaultSizeAction =
        MakeAction(owner, "DefaultSizeAction", QCoreApplication::translate("TMainMenu", "デフォルトサイズに戻す"));
    LinkIndicatorAction =
        MakeAction(owner, "LinkIndicatorAction", QCoreApplication::translate("TMainMenu", "接続状態の表示"), true);

    MemoryShowAction = MakeAction(owner, "MemoryShowAction", QCoreApplication::translate("TMainMenu", "メモリー…"));
    HelpAboutAction = MakeAction(owner, "HelpAboutAction", QCoreApplication::translate("TMainMenu", "バージョン情報…"));
    HelpKeysAction =
        MakeAction(owner, "HelpKeysAction", QCoreApplication::translate("TMainMenu", "マウスとキーボード…"));
    HelpReadmeAction = MakeAction(owner, "HelpReadmeAction", QCoreApplication::translate("TMainMenu", "README を開く"));

    SetBasicPropertyAction =
        MakeAction(owner, "SetBasicPropertyAction", QCoreApplication::translate("TMainMenu", "環境設定"));
    SendCmdEditAction =
        MakeAction(owner, "SendCmdEditAction", QCoreApplication::translate("TMainMenu", "送信コマンド編集"));
    ReceiveCmdEditAction =
        MakeAction(owner, "ReceiveCmdEditAction", QCoreApplication::translate("TMainMenu", "受信コマンド編集"));
    SetSKEDEditAction = MakeAction(owner, "SetSKEDEditAction",
                                   QCoreApplication::translate("TMainMenu", "定期的に出力するコマンドの編集"));
    DebugSwAction = MakeAction(owner, "DebugSwAction", QCoreApplication::translate("TMainMenu", "モニター"), true);
    PartsDefaultSetAction =
        MakeAction(owner, "PartsDefaultSetAction", QCoreApplication::translate("TMainMenu", "デフォルト・デザイン"));
    PartsDefaultSetAction->setEnabled(false);   // no operation behind it
    PartsCopyAction = MakeAction(owner, "PartsCopyAction", QCoreApplication::translate("TMainMenu", "コピー"));

    PartsPasteAction =
        MakeAction(owner, "PartsPasteAction", QCoreApplication::translate("TMainMenu", "すべて貼り付け"));
    PartsDesignPasteAction =
        MakeAction(owner, "PartsDesignPasteAction", QCoreApplication::translate("TMainMenu", "デザインを貼り付け"));
    PartsSizePasteAction =
        MakeAction(owner, "PartsSizePasteAction", QCoreApplication::translate("TMainMenu", "サイズを貼り付け"));
    PartsLeftPasteAction =
        MakeAction(owner, "PartsLeftPasteAction", QCoreApplication::translate("TMainMenu", "横位置のペースト"));
    PartsTopPasteAction =
        MakeAction(owner, "PartsTopPasteAction", QCoreApplication::translate("TMainMenu", "縦位置のペースト"));

    // An action group is exclusive by default: checking one of the two unchecks the other, and a
    // click on the checked one leaves it checked. Neither is checked yet after this.
    auto* periodic = new QActionGroup(owner);   // radio group 1
    periodic->addAction(SendDisableAction);
    periodic->addAction(SendEnableAction);

    PopupMenu1 = MakeMenu(owner, "PopupMenu1", QString());
    TypeFrequencyAction =
        MakeAction(owner, "TypeFrequencyAction", QCoreApplication::translate("TMainMenu", "周波数を入力…"));
    PopupMenu1->addAction(TypeFrequencyAction);
    TypeFrequencySeparator = PopupMenu1->addSeparator();
    // Both start hidden, so the popup begins with its submenus until code shows the pair. The
    // entry and its separator have to be switched together.
    TypeFrequencyAction->setVisible(false);
    TypeFrequencySeparator->setVisible(false);

    QMenu* file = MakeMenu(PopupMenu1, "FileMenu", QCoreApplication::translate("TMainMenu", "ファイル"));
    file->addAction(SavePartsAction);
    file->addAction(SaveAsPartsAction);
    file->addSeparator();
    file->addAction(LoadPartsAction);
    file->addAction(LoadProfileAction);
    file->addAction(SaveProfileAction);
    file->addSeparator();
    file->addAction(ExitAction);

    // The extra "menu" argument is a disambiguation: the connect action has the same source text,
    // and this lets a translation word the title differently from the command.
    QMenu* link = MakeMenu(PopupMenu1, "LinkMenu", QCoreApplication::translate("TMainMenu", "接続", "menu"));
    link->addAction(TrcvConnectAction);
    link->addAction(TrcvDisConnectAction);

    QMenu* view = MakeMenu(PopupMenu1, "ViewMenu", QCoreApplication::translate("TMainMenu", "表示"));
    view->addAction(FormSizeEnable);
    view->addAction(PartsListShowAction);
    view->addAction(ModifyModeAction);
    view->addAction(ModifyPartsAction);
    view->addAction(DebugDispAction);
    view->addAction(SendDisableAction);
    view->addAction(SendEnableAction);
    view->addAction(DefaultSizeAction);
    view->addAction(LinkIndicatorAction);
    view->addAction(MemoryShowAction);

    QMenu* settings = MakeMenu(PopupMenu1, "SettingsMenu", QCoreApplication::translate("TMainMenu", "設定"));
    settings->addAction(SetBasicPropertyAction);
    settings->addAction(SendCmdEditAction);
    settings->addAction(ReceiveCmdEditAction);
    settings->addAction(SetSKEDEditAction);
    settings->addAction(DebugSwAction);
    // Also in the view menu. It is the same object in both, so a change to it shows in each, and
    // Adopt has to replace it in both.
    settings->addAction(DefaultSizeAction);
    settings->addAction(PartsDefaultSetAction);
    settings->addSeparator();
    settings->addAction(PartsCopyAction);

    // A child of the settings menu, one level deeper than the others. Adopt still reaches it
    // because findChildren searches recursively.
    N20 = MakeMenu(settings, "N20", QCoreApplication::translate("TMainMenu", "ペースト"));
    settings->addMenu(N20);
    N20->addAction(PartsPasteAction);
    N20->addAction(PartsDesignPasteAction);
    N20->addAction(PartsSizePasteAction);
    // The two position pastes have captions here that differ from those of their actions, so they
    // need entries of their own; the three above are added directly.
    MakeEntry(N20, "N24", QCoreApplication::translate("TMainMenu", "横位置の貼り付け"), PartsLeftPasteAction);
    MakeEntry(N20, "N25", QCoreApplication::translate("TMainMenu", "縦位置の貼り付け"), PartsTopPasteAction);

    QMenu* help = MakeMenu(PopupMenu1, "HelpMenu", QCoreApplication::translate("TMainMenu", "ヘルプ"));
    help->addAction(HelpAboutAction);
    help->addAction(HelpKeysAction);
    help->addAction(HelpReadmeAction);

    // Added last, which puts the submenus below the frequency entry and its separator. N20 is left
    // out because it already hangs in the settings menu.
    for (QMenu* sub : {file, link, view, settings, help})
        PopupMenu1->addMenu(sub);
}

// Replaces one of the menu's actions with another module's, at the same position. slot is a
// reference to the member, so later readers of that member get the replacement.
void TMainMenu::Adopt(QAction*& slot, QAction* replacement)
{
    // The equality test matters: adopting the action already in place would take it out of the
    // menus and then delete it.
    if (!slot || !replacement || slot == replacement)
        return;
    QAction* old = slot;
    for (QMenu* menu : PopupMenu1->findChildren<QMenu*>()) {
        // The loop goes on after a match because an action may stand in more than one submenu.
        if (menu->actions().contains(old)) {
            // Inserted before the old one is removed, since the old one marks the position.
            menu->insertAction(old, replacement);
            menu->removeAction(old);
        }
    }
    // The window's own list is swapped as well, so that a shortcut of the replacement works there.
    m_owner->removeAction(old);
    m_owner->addAction(replacement);
    slot = replacement;
    // Comes last, after the menus, the window and the slot have let go of the old action, so none
    // of them is left pointing at a deleted object.
    if (old->parent() == m_owner)
        delete old;   // a placeholder of ours; another module's action stays its own
}
