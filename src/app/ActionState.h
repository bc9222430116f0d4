#pragma once

#include <QHash>
#include <QString>

#include <optional>

// What the window's actions should look like for what the user looks at:
// computed from the inputs alone, so it can be recomputed at any time.
class ActionState
{
public:
    struct Inputs
    {
        int folder = -9;          // current folder id (-9 for user folders below "Aktiv")
        int kind = -9;            // kind of that folder-tree node
        int selected = 0;         // selected rows of the ad list
        int total = 0;            // top-level rows of the ad list
        bool hasCopied = false;
        bool hasCut = false;
        int cutSourceFolder = 0;
        bool windowOpen = false;  // a modal window of the main window is open
        bool conversationsShown = false;
        int conversationsSelected = 0;
        int conversationsTotal = 0;
        bool archiveShown = false;
    };

    // One action's change; an empty field leaves that property as it is.
    struct Change
    {
        std::optional<bool> visible;
        std::optional<bool> enabled;
        QString text;
        QString icon;
    };

    // Changes by action object name.
    using Changes = QHash<QString, Change>;

    static Changes compute(const Inputs &in);

    // Status bar text while the message centre is shown.
    static QString conversationStatusText(int total, int selected);

    static bool isSaleFolder(int folder);
    static bool isAgentNode(int folder, int kind);
    static bool isEditableFolder(int folder, int kind);

private:
    static void conversationRules(const Inputs &in, Changes &c);
    static void adListRules(const Inputs &in, Changes &c);
};
