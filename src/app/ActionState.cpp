/*
 * Works out which window actions are visible and enabled, and with which text and icon, from a
 * plain set of inputs. compute() starts an empty set of changes, sets two actions by windowOpen
 * alone and then lets one rule set fill in the rest: the conversation rules while the message
 * centre is shown, the ad list rules otherwise. The rules keep no state and touch no widget, so a
 * property they leave empty keeps what an earlier result gave it.
 */
#include "ActionState.h"

#include <QCoreApplication>

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

const QString imagePath = QStringLiteral(":/image32/images32/");

} // namespace

bool ActionState::isSaleFolder(int folder)
{
    return oneOf(folder, {-6, -21, -22, -23, -24});
}

// Either number is enough: a node of kind -1 counts whatever its own folder id is.
bool ActionState::isAgentNode(int folder, int kind)
{
    return folder == -5 || kind == -5 || kind == -1;
}

// The kind is tested as well because a node may have its own id: folder 14 of kind -10 is editable
// although 14 is not in the list.
bool ActionState::isEditableFolder(int folder, int kind)
{
    return kind == -10 || kind == -33 || oneOf(folder, {-10, -9, -8, -7, -3, -2});
}

QString ActionState::conversationStatusText(int total, int selected)
{
    return QCoreApplication::translate("MainWindow", "%1 Nachricht(en), %2 markiert").arg(total).arg(selected);
}

ActionState::Changes ActionState::compute(const Inputs &in)
{
    Changes c;
    c[QStringLiteral("actionAuf_Update_berpr_fen")].enabled = !in.windowOpen;
    c[QStringLiteral("actionEinstellungen")].enabled = !in.windowOpen;
    if (in.conversationsShown)
        conversationRules(in, c);
    else
        adListRules(in, c);
    return c;
}

void ActionState::conversationRules(const Inputs &in, Changes &c)
{
    const bool any = in.conversationsSelected > 0;
    const auto hide = [&c](const char *name) {
        Change &a = c[QLatin1String(name)];
        a.visible = false;
        a.enabled = false;
    };
    hide("actionKonversationen_zur_Anzeige");
    // These two stay in view but greyed, unlike the actions that hide() takes away completely.
    for (const char *name : {"actionPausieren", "actionBeenden"}) {
        Change &a = c[QLatin1String(name)];
        a.visible = true;
        a.enabled = false;
    }
    for (const char *name : {"actionHochladen", "actionStartzeit_planen", "actionAls_Vorlage",
                             "actionVerl_ngern", "actionSuchen_und_ersetzen"})
        hide(name);
    // Only the visibility is set here; the enabled state stays empty and so unchanged.
    for (const char *name : {"actionAnfrage_stellen", "actionDiesen_Anbieter_berwachen",
                             "actionAnzeige_auf_Aktualit_t_pr_fen", "actionAls_gesehen_markieren"})
        c[QLatin1String(name)].visible = false;

    Change &remove = c[QStringLiteral("actionL_schen")];
    remove.visible = true;
    // Conversations that are already in the archive can't be archived again, so the action is
    // greyed there even with a selection.
    remove.enabled = any && !in.archiveShown;
    remove.text = QCoreApplication::translate("MainWindow", "Archivieren");
    remove.icon = QStringLiteral(":/smallimages/images/Open-folder-full_blue.png");

    Change &reread = c[QStringLiteral("actionAuswahl_l_schen_und_neu_einlesen")];
    reread.visible = true;
    reread.enabled = any;

    // Only greyed: whether these actions are visible is left as the ad list rules or the window
    // last set it.
    for (const char *name : {"actionKopieren", "actionAusschneiden", "actionEinf_gen",
                             "actionStatistik", "actioneBay_KleinanzeigenReset",
                             "actionmarkt_deReset", "actionQuokaReset", "actionshpock",
                             "actionwillhaben"})
        c[QLatin1String(name)].enabled = false;
    c[QStringLiteral("actionExportieren")].enabled = any;
    // "Alles markieren" selects the conversations here.
    c[QStringLiteral("actionAlles_markieren")].visible = in.conversationsTotal > 1;
}

void ActionState::adListRules(const Inputs &in, Changes &c)
{
    const int F = in.folder;
    const int K = in.kind;
    const int n = in.selected;
    const bool sel = n > 0;
    const bool sale = isSaleFolder(F);
    const bool agent = isAgentNode(F, K);
    const bool editable = isEditableFolder(F, K);
    const bool activeOrPaused = F == -9 || F == -7;
    // An empty optional leaves that property alone, so {} means "no opinion" and not "false". The
    // returned pointer leads into the hash; use it before the next set(), because adding an entry
    // may move the others.
    const auto set = [&c](const char *name, std::optional<bool> visible, std::optional<bool> enabled) {
        Change &a = c[QLatin1String(name)];
        if (visible)
            a.visible = visible;
        if (enabled)
            a.enabled = enabled;
        return &a;
    };

    // Positive ids are the shop folders, -10 the templates.
    const bool shopOrTemplate = F > 0 || F == -10;
    set("actionFilterNoch_nicht_online", {}, shopOrTemplate);
    set("actionFilterBereits_online", {}, shopOrTemplate);
    set("actionInaktive_Plattformen", {}, activeOrPaused);
    set("actionAlles_markieren", in.total > 1, {});
    for (const char *name : {"actioneBay_KleinanzeigenReset", "actionmarkt_deReset",
                             "actionQuokaReset", "actionshpock", "actionwillhaben"})
        set(name, {}, sel && K != -5);
    set("actionAls_gesehen_markieren", agent, sel);

    // Conversations of an ad; in templates and shop folders the ads listed
    // from a template.
    Change *conv = nullptr;
    // Both branches set the text, since the same action has two meanings and would otherwise keep
    // the wording of the folder shown before.
    if (F == -10 || F > 0) {
        conv = set("actionKonversationen_zur_Anzeige", true, n == 1);
        conv->text = QCoreApplication::translate("MainWindow", "Inserierte Anzeigen dieser Vorlage...");
    } else {
        const bool visible = sale || oneOf(F, {-9, -8, -7}) || agent;
        // Shown for the folder, but enabled for exactly one ad: with three ads selected in -9 it
        // is visible and greyed.
        conv = set("actionKonversationen_zur_Anzeige", visible, visible && n == 1);
        conv->text = QCoreApplication::translate("MainWindow", "Konversationen zur Anzeige...");
    }

    for (const char *name : {"actionAnfrage_stellen", "actionAnzeige_auf_Aktualit_t_pr_fen",
                             "actionDiesen_Anbieter_berwachen"})
        set(name, agent, sel);
    set("actionExportieren", {}, sel);

    // Visibility depends on the node alone, enabling also on a selection, so the action doesn't
    // jump in and out while the user selects rows.
    Change *upload = set("actionHochladen", K == -10 || K == -33 || oneOf(F, {-9, -8, -7, -3, -2}),
                         sel && editable);
    upload->icon = imagePath + QStringLiteral("Open-folder-add.png");
    if (F == -2)
        upload->text = QCoreApplication::translate("MainWindow", "Erneut probieren");
    else if (activeOrPaused)
        upload->text = QCoreApplication::translate("MainWindow", "Aktualisieren");
    else
        upload->text = QCoreApplication::translate("MainWindow", "In Anzeigenausgang legen");

    // One value for both properties: without a selection the action disappears instead of being
    // greyed.
    const bool plan = sel && (K == -33 || K == -10 || oneOf(F, {-10, -8, -3}));
    set("actionStartzeit_planen", plan, plan);

    Change *copy = set("actionKopieren", {},
                       sel && (sale || agent || K == -33 || K == -10 || oneOf(F, {-10, -9, -8, -7, -2})));
    copy->text = agent ? QCoreApplication::translate("MainWindow", "Link kopieren") : QCoreApplication::translate("MainWindow", "Kopieren");

    // Online and outbox ads are never cut or pasted over, whatever node
    // kind the list came from.
    const bool onlineFolder = oneOf(F, {-9, -7, -2});
    // The online test comes first and overrides the kind: folder -9 reached through a node of kind
    // -10 still offers no cut.
    const bool cutVisible = !onlineFolder && (K == -10 || F == -10 || F == -8);
    set("actionAusschneiden", cutVisible, sel && cutVisible);

    const bool pasteVisible = !onlineFolder && (K == -10 || F == -10);
    bool paste = pasteVisible && (in.hasCopied || in.hasCut);
    // Pasting cut ads into the folder they come from would move nothing. With hasCut, folder -10
    // and cutSourceFolder -10 the action stays visible but greyed, even if hasCopied is set as
    // well.
    if (in.hasCut && F == in.cutSourceFolder)
        paste = false;
    set("actionEinf_gen", pasteVisible, paste);

    set("actionAnzeige_bearbeiten", editable, sel && editable);
    set("actionStatistik", {}, sel && oneOf(F, {-9, -8, -7}));
    set("actionSuchen_und_ersetzen", editable, sel && editable);
    set("actionAnzeige_ber_Schnittstelle_abgleichen", K == -33, sel && K == -33);

    // Merging needs at least two ads, so with one selected the action is hidden.
    const bool merge = n >= 2 && (K == -10 || oneOf(F, {-10, -9, -8, -7}));
    set("actionZusammenf_hren", merge, merge);

    // One action serves both directions: it resumes in -7 and reserves in -9. In other folders it
    // is hidden, so its text and icon are left as they were.
    Change *pause = set("actionPausieren", activeOrPaused, sel && activeOrPaused);
    if (F == -7) {
        pause->text = QCoreApplication::translate("MainWindow", "Fortsetzen");
        pause->icon = imagePath + QStringLiteral("Continue.png");
    } else if (F == -9) {
        pause->text = QCoreApplication::translate("MainWindow", "Reservieren");
        pause->icon = imagePath + QStringLiteral("Pause.png");
    }

    // Always visible; only the selection and the folder decide whether it can be used.
    Change *templ = set("actionAls_Vorlage", true,
                        sel && (sale || K == -10 || oneOf(F, {-10, -9, -8, -7})));
    templ->text = (sale || oneOf(F, {-9, -8, -7})) ? QCoreApplication::translate("MainWindow", "Als Vorlage") : QCoreApplication::translate("MainWindow", "Duplizieren");

    set("actionBeenden", activeOrPaused, sel && activeOrPaused);

    // The exact opposite of the condition for actionBeenden above: active and paused ads are
    // ended, ads elsewhere are deleted, and the two actions are never visible together.
    const bool removeVisible = !activeOrPaused;
    Change *remove = set("actionL_schen", removeVisible, sel && removeVisible);
    // The same action undoes a plan in -3 and cancels a listing in -2. The last branch sets the
    // default text and icon again, which would otherwise stay from those folders.
    if (F == -3) {
        remove->text = QCoreApplication::translate("MainWindow", "Planung aufheben");
        remove->icon = imagePath + QStringLiteral("Remove-event.png");
    } else if (F == -2) {
        remove->text = QCoreApplication::translate("MainWindow", "Inserieren abbrechen");
        remove->icon = imagePath + QStringLiteral("Open-folder-delete.png");
    } else {
        remove->text = QCoreApplication::translate("MainWindow", "Auswahl löschen");
        remove->icon = imagePath + QStringLiteral("trash.png");
    }

    const bool reread = oneOf(F, {-9, -7, -5}) || K == -5;
    set("actionAuswahl_l_schen_und_neu_einlesen", reread, sel && reread);
    set("actionVerl_ngern", activeOrPaused, sel && activeOrPaused);

    // Wider than the condition for reading anew: nodes of kind -33 and -1 can be opened in the
    // browser too.
    const bool browser = oneOf(F, {-9, -7, -5}) || K == -33 || K == -5 || K == -1;
    set("actionIm_Browser_anzeigen", browser, sel && browser);

    for (const char *name : {"actionRot", "actionBlau", "actionGr_n", "actionLila", "actionGelb",
                             "actionKeine_Markierung"})
        set(name, {}, sel);
}
