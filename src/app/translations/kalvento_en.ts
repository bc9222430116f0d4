<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccountList</name>
    <message>
        <location filename="../../folders/AccountList.cpp" line="+104"/>
        <source>Die Konten konnten nicht gelesen werden, die Kontenleiste zeigt den letzten Stand.</source>
        <translation>The accounts could not be read; the account bar shows the last state.</translation>
    </message>
</context>
<context>
    <name>AccountRemoval</name>
    <message>
        <location filename="../../db/AccountRemoval.cpp" line="+265"/>
        <source>Das Löschen wurde abgebrochen</source>
        <translation>The deletion was cancelled</translation>
    </message>
</context>
<context>
    <name>AccountRemovalWait</name>
    <message>
        <location filename="../../settings/AccountRemovalWait.cpp" line="+93"/>
        <source>Das Konto wird gelöscht …</source>
        <translation>Deleting the account …</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Programm wird beendet</source>
        <translation>The program is shutting down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Löschen wird abgebrochen …</source>
        <translation>Cancelling the deletion …</translation>
    </message>
</context>
<context>
    <name>ActionProgress</name>
    <message>
        <location filename="../../widgets/ActionProgress.cpp" line="+18"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Die Liste wird aktualisiert...</source>
        <translation>Updating the list...</translation>
    </message>
</context>
<context>
    <name>AdActionFrame</name>
    <message>
        <location filename="../../adops/AdActionFrame.cpp" line="+119"/>
        <source>Sie wird gerade inseriert oder auf der Plattform geprüft; Ordner und Status folgen, sobald das abgeschlossen ist.</source>
        <translation>It is being published or checked on the platform right now; its folder and status follow once that is finished.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Warte auf %1...</source>
        <translation>Waiting for %1...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Für dieses Konto gibt es keine Anbindung</source>
        <translation>There is no connection for this account</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Plattform hat keinen Grund genannt</source>
        <translation>The platform gave no reason</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ausgang unbekannt, das Warten wurde abgebrochen</source>
        <translation>Outcome unknown, the wait was cancelled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht gesendet, die Aktion wurde abgebrochen</source>
        <translation>Not sent, the action was cancelled</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ausgang auf %1 unbekannt: das Warten wurde abgebrochen, die Plattform hat es vielleicht trotzdem ausgeführt. Der nächste Abgleich zeigt es.</source>
        <translation>Outcome on %1 unknown: the wait was cancelled, the platform may have carried it out anyway. The next synchronisation will show it.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Aktion wurde abgebrochen; die übrigen Anzeigen der Auswahl wurden nicht bearbeitet.</source>
        <translation>The action was cancelled; the other ads of the selection were not processed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ob die Plattform diese Anzeigen schon geändert hat, ist offen; sie blieben hier, wie sie waren, und der nächste Abgleich zeigt es. Bitte wiederhole die Aktion nicht ungeprüft:
%1</source>
        <translation>Whether the platform has already changed these ads is unknown; they were left here as they were, and the next synchronisation will show it. Please do not repeat the action without checking:
%1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Die Änderungen sind gespeichert, die Liste zeigt aber noch den Stand davor: %1</source>
        <translation>The changes are saved, but the list still shows the state before them: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Abgebrochen: Die Änderungen sind gespeichert, die Liste wird neu geladen.</source>
        <translation>Cancelled: the changes are saved, the list is being reloaded.</translation>
    </message>
</context>
<context>
    <name>AdCopy</name>
    <message>
        <location filename="../../db/AdCopy.cpp" line="+64"/>
        <location line="+10"/>
        <location line="+8"/>
        <location line="+23"/>
        <source>Die Kopie der Anzeige ließ sich nicht anlegen.</source>
        <translation>The copy of the ad could not be created.</translation>
    </message>
</context>
<context>
    <name>AdHold</name>
    <message numerus="yes">
        <location filename="../../db/AdHold.cpp" line="+138"/>
        <source>%n Anzeige(n) werden gerade inseriert oder auf der Plattform geprüft und wurden nicht geändert. Ändere sie, wenn das Inserieren abgeschlossen ist.</source>
        <translation>
            <numerusform>%n ad is being published or checked on the platform right now and was not changed. Change it once publishing has finished.</numerusform>
            <numerusform>%n ads are being published or checked on the platform right now and were not changed. Change them once publishing has finished.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdOperations</name>
    <message>
        <location filename="../../adops/AdOperations.cpp" line="+295"/>
        <source>Anzeigenupdate</source>
        <translation>Ad update</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die geänderten Anzeigen wurden zur Aktualisierung in den Ausgang verschoben</source>
        <translation>The changed ads were moved to the outbox to be updated</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mehrere Anzeigen sind bereits einem %1 Konto zugeordnet</source>
        <translation>Several ads are already assigned to a %1 account</translation>
    </message>
</context>
<context>
    <name>AdWriteResult</name>
    <message numerus="yes">
        <location filename="../../db/AdWriteResult.cpp" line="+31"/>
        <source>%n Anzeige(n) wurden inzwischen in einen anderen Ordner verschoben und nicht geändert. Sieh sie dir in ihrem neuen Ordner an.</source>
        <translation>
            <numerusform>%n ad was moved to another folder meanwhile and was not changed. Look at it in its new folder.</numerusform>
            <numerusform>%n ads were moved to another folder meanwhile and were not changed. Look at them in their new folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) gibt es nicht mehr; sie wurden inzwischen gelöscht.</source>
        <translation>
            <numerusform>%n ad no longer exists; it was deleted meanwhile.</numerusform>
            <numerusform>%n ads no longer exist; they were deleted meanwhile.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdWrites</name>
    <message>
        <location filename="../../db/AdWrites.cpp" line="+547"/>
        <location line="+55"/>
        <location line="+245"/>
        <location line="+27"/>
        <source>Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.</source>
        <translation>The ads could not be saved: the change is not allowed.</translation>
    </message>
    <message>
        <location filename="../../adops/ShopInterfaceActions.cpp" line="+47"/>
        <location filename="../../db/AdWrites.cpp" line="-409"/>
        <location line="+28"/>
        <location line="+248"/>
        <location line="+60"/>
        <location filename="../../db/FolderCategories.cpp" line="+56"/>
        <location filename="../../db/FolderSql.cpp" line="+168"/>
        <location line="+14"/>
        <location filename="../../db/ItemHelpers.cpp" line="+94"/>
        <source>Die Anzeigen konnten nicht gespeichert werden.</source>
        <translation>The ads could not be saved.</translation>
    </message>
</context>
<context>
    <name>AddItem</name>
    <message>
        <location filename="../../editor/AddItem.ui" line="+14"/>
        <source>Anzeige bearbeiten</source>
        <translation>Edit ad</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gebündelter Modus! Alle Änderungen werden in den zuvor markierten Anzeigen überschrieben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bulk mode! All changes are written into the ads selected before.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Grunddaten</source>
        <translation>Basic data</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Titel *</source>
        <translation>Title *</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Info: Titellänge auf eBay ist max. 65, auf Quoka 100 und shpock 45 Zeichen, der Überhang wird beim inserieren abgeschnitten</source>
        <translation>Info: titles may have at most 65 characters on eBay, 100 on Quoka and 45 on shpock; the rest is cut off when the ad is published</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../editor/AddItemFields.cpp" line="+123"/>
        <source>Beschreibung *</source>
        <translation>Description *</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Auswahl groß schreiben</source>
        <translation>Selection in capitals</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bulletpoints vor die Auswahl setzen</source>
        <translation>Put bullet points before the selection</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preis *</source>
        <translation>Price *</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Festpreis</source>
        <translation>Fixed price</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Verhandeln</source>
        <translation>Negotiable</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Verschenken</source>
        <translation>Give away</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tauschen</source>
        <translation>Swap</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bester Preis</source>
        <translation>Best price</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Kontaktdaten (nicht ausfüllen, wenn automatisch die Kontaktdaten des Kontos genommen werden sollen)</source>
        <translation>Contact data (leave empty to use the account&apos;s contact data)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Strasse</source>
        <translation>Street</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trackingnummer</source>
        <translation>Tracking number</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dienstleister</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Postleitzahl</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Interne Nummer (SKU, Artikelnummer oder EAN)</source>
        <translation>Internal number (SKU, article number or EAN)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Mehrere Bilder laden...</source>
        <translation>Load several pictures...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Bilder löschen</source>
        <translation>Remove all pictures</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Bilder speichern...</source>
        <translation>Save all pictures...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>eBay Kl.</source>
        <translation>eBay Kl.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+33"/>
        <location line="+39"/>
        <location line="+43"/>
        <location line="+39"/>
        <source>Inserieren mit *</source>
        <translation>Publish with *</translation>
    </message>
    <message>
        <location line="-201"/>
        <location line="+30"/>
        <location line="+33"/>
        <location line="+26"/>
        <location line="+39"/>
        <location line="+43"/>
        <location line="+39"/>
        <source>Plattform aktiv</source>
        <translation>Platform active</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>gebraucht</source>
        <translation>gebraucht</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Eigener Titel (0/45)</source>
        <translation>Own title (0/45)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei shpock ist es sinnvoll, den Titel separat festzulegen, da nur wenig Zeichen erlaubt sind</source>
        <translation>On shpock a title of its own is useful, as only few characters are allowed</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Locanto</source>
        <translation>Locanto</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>willhaben</source>
        <translation>willhaben</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Freifeld 1</source>
        <translation>Custom field 1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 2</source>
        <translation>Custom field 2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 3</source>
        <translation>Custom field 3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 4</source>
        <translation>Custom field 4</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 5</source>
        <translation>Custom field 5</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Autoresponder</source>
        <translation>Autoresponder</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Diese Anzeige nicht automatisch verlängern (Wenn in den Einstellungen aktiviert)</source>
        <translation>Do not extend this ad automatically (when switched on in the settings)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eigene Notiz</source>
        <translation>Own note</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Bilder werden hochgeladen....</source>
        <translation>Uploading pictures....</translation>
    </message>
    <message>
        <location filename="../../editor/AddItem.cpp" line="+31"/>
        <source>Freifeld %1</source>
        <translation>Custom field %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Nur Abholung</source>
        <translation>Pick-up only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur Versand</source>
        <translation>Shipping only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versand und Abholung</source>
        <translation>Shipping and pick-up</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>- keine Auswahl -</source>
        <translation>- none chosen -</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verkauft auf</source>
        <translation>Sold on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLZ und Ort</source>
        <translation>Postcode and town</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufspreis:</source>
        <translation>Sale price:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Ware wird an folgende Adresse versendet</source>
        <translation>The goods are shipped to this address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkauf bearbeiten</source>
        <translation>Edit sale</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../../editor/AddItemFields.cpp" line="-48"/>
        <source>Ich biete an</source>
        <translation>I offer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ich suche nach</source>
        <translation>I am looking for</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Konten konnten nicht gelesen werden, darum öffnet sich der Editor nicht. Es wurde nichts geändert; versuche es später noch einmal.</source>
        <translation>The accounts could not be read, so the editor does not open. Nothing was changed; try again later.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>- keine Änderung -</source>
        <translation>- no change -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Markierung</source>
        <translation>No marker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Anzeige schließen</source>
        <translation>Close ad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deine Änderungen an der Anzeige sind nicht gespeichert.

Fenster trotzdem schließen? Die Änderungen gehen dann verloren.</source>
        <translation>Your changes to the ad have not been saved.

Close the window anyway? The changes will then be lost.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Fenster „%1“ sind Änderungen, die nicht gespeichert wurden.

Trotzdem beenden? Die Änderungen gehen dann verloren.</source>
        <translation>The window “%1” has changes that were not saved.

Quit anyway? The changes will then be lost.</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemFields.cpp" line="-11"/>
        <source>Titel (%1/%2) *</source>
        <translation>Title (%1/%2) *</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Für willhaben.at kann kein Gesuch erstellt werden, diese Funktion wird von der Plattform nicht unterstützt. Ich ändere den Anzeigentyp auf</source>
        <translation>No wanted ad can be created for willhaben.at, the platform does not support it. I change the ad type to</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Aus Vorlage</source>
        <translation>From template</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aus Vorlage: %1</source>
        <translation>From template: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neue Anzeige</source>
        <translation>New ad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue Anzeige: %1</source>
        <translation>New ad: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bearbeiten: %1</source>
        <translation>Edit: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mehrere Anzeigen gebündelt bearbeiten</source>
        <translation>Edit several ads at once</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Beschreibung (%1 Zeichen) *</source>
        <translation>Description (%1 characters) *</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name (%1/%2)</source>
        <translation>Name (%1/%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telefon (%1/%2)</source>
        <translation>Phone (%1/%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eigener Titel (%1/%2)</source>
        <translation>Own title (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemLoad.cpp" line="+116"/>
        <location filename="../../editor/AddItemSave.cpp" line="+732"/>
        <location line="+11"/>
        <source>Der Datensatz ist nicht mehr vorhanden</source>
        <translation>The record no longer exists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte nicht aus der Datenbank gelesen werden. Sie ist unverändert gespeichert; öffne sie später noch einmal.</source>
        <translation>The ad could not be read from the database. It is stored unchanged; open it again later.</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Du kannst Preisanpassungen mit z.B. +1 oder -1 machen, auch prozentual mit -10%</source>
        <translation>You can change prices with e.g. +1 or -1, also by percent with -10%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kontaktdaten entfernen. Es werden automatisch die beim Konto hinterlegten Kontaktdaten verwendet</source>
        <translation>Remove contact data. The account&apos;s contact data is used automatically</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <source>-- Keine Änderung --</source>
        <translation>-- No change --</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemPages.cpp" line="+59"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Das Bild %1 ist nicht vorhanden</source>
        <translation>The picture %1 does not exist</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ein oder mehrere Bilder konnten nicht gefunden werden, korrigiere diese ggf:</source>
        <translation>One or more pictures could not be found, correct them if needed:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Bilder auswählen</source>
        <translation>Choose pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>All picture formats</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Bilder speichern unter...</source>
        <translation>Save pictures in...</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemBulk.cpp" line="+113"/>
        <source>Bitte als Preis einen vollen Betrag oder eine Preisanpassung wie +5, -3 oder -10% angeben</source>
        <translation>Please enter a whole amount as the price or a price change such as +5, -3 or -10%</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeigenmerkmale bearbeiten</source>
        <translation>Edit ad attributes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast Anzeigenmerkmale hinzugefügt. Beim gebündelten Bearbeiten werden dadurch bereits bestehende Angaben bei allen ausgewählten Anzeigen überschrieben. Weitermachen?</source>
        <translation>You have added ad attributes. In a bulk edit they overwrite the existing details of all selected ads. Continue?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Markierung: %1</source>
        <translation>Marker: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neuer Titel: %1</source>
        <translation>New title: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Änderung Verkaufsland: %1</source>
        <translation>Change country of sale: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preisänderung: %1</source>
        <translation>Price change: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Postleitzahl: %1</source>
        <translation>The postcode: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Plattform, auf der verkauft wurde: %1</source>
        <translation>The platform it was sold on: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Anzeigentyp: %1</source>
        <translation>The ad type: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das eBay Kleinanzeigen Konto auf %1 ändern</source>
        <translation>Change the eBay Kleinanzeigen account to %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das markt.de Konto auf %1 ändern</source>
        <translation>Change the markt.de account to %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Quoka Konto auf %1 ändern</source>
        <translation>Change the Quoka account to %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Notizen</source>
        <translation>The notes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Autoresponder-Text</source>
        <translation>The auto-reply text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Trackingnummernfeld auf %2</source>
        <translation>The tracking number field to %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das Freifeld %1 auf %2</source>
        <translation>The custom field %1 to %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adresse wird entfernt</source>
        <translation>Address will be removed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Den Kontaktnamen auf %1</source>
        <translation>The contact name to %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Telefonnummer auf %1</source>
        <translation>The phone number to %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Strasse auf %1</source>
        <translation>The street to %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die SKU auf %1</source>
        <translation>The SKU to %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Peistyp</source>
        <translation>The price type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die automatische Verlängerung deaktivieren</source>
        <translation>Switch off automatic extension</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die automatische Verlängerung aktivieren</source>
        <translation>Switch on automatic extension</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Versandoption Quoka auf %1 ändern</source>
        <translation>Change Quoka shipping option to %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Plattform eBay Kleinanzeigen aktivieren</source>
        <translation>Switch on the platform eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform eBay Kleinanzeigen deaktivieren</source>
        <translation>Switch off the platform eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform markt.de aktivieren</source>
        <translation>Switch on the platform markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform markt.de deaktivieren</source>
        <translation>Switch off the platform markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform Quoka aktivieren</source>
        <translation>Switch on the platform Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform Quoka deaktivieren</source>
        <translation>Switch off the platform Quoka</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die eBay Kleinanzeigen Kategorie</source>
        <translation>The eBay Kleinanzeigen category</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die markt.de Kategorie</source>
        <translation>The markt.de category</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Quoka Kategorie</source>
        <translation>The Quoka category</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bild %1 entfernen</source>
        <translation>Remove picture %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../editor/AddItemSave.cpp" line="-350"/>
        <source>Konnte Bild %1 nicht kopieren</source>
        <translation>Could not copy picture %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bild %1 auf: %2</source>
        <translation>Picture %1 to: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gebündelt bearbeiten</source>
        <translation>Edit together</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die folgenden Änderungen werden durchgeführt:

%1

Weitermachen?</source>
        <translation>The following changes will be made:

%1

Continue?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Abgebrochen: keine der ausgewählten Anzeigen wurde geändert.</source>
        <translation>Cancelled: none of the selected ads was changed.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde geändert.</source>
        <translation>The changes were not saved; none of the selected ads was changed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datenbank hat die Änderung der Anzeige %1 abgelehnt.</source>
        <translation>The database refused the change of the ad %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; nachgesehen: die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde geändert. Deine Eingaben bleiben in diesem Fenster, speichere erneut.</source>
        <translation>The connection to the database server broke off before it confirmed the save; checked: the changes were not saved, none of the selected ads was changed. Your input stays in this window; save again.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst nach, ob die Änderungen gespeichert sind, und ändert die Anzeigen nicht doppelt.</source>
        <translation>Your input stays in this window. On the next save Kalvento first checks whether the changes were saved, and does not change the ads twice.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Es lässt sich noch nicht nachsehen, ob die Änderungen gespeichert sind; damit keine Anzeige doppelt geändert wird, wurde nichts geschrieben. Deine Eingaben bleiben in diesem Fenster, versuche es gleich noch einmal.</source>
        <translation>It cannot be checked yet whether the changes were saved; so that no ad is changed twice, nothing was written. Your input stays in this window; try again in a moment.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Eine frühere gebündelte Änderung dieser Anzeigen, deren Ausgang unbekannt war, ist gespeichert (nachgesehen). Damit keine Preisänderung doppelt angewandt wird, wurde nichts geschrieben. Prüfe die Preise in der Liste; speichere erneut, wenn sie noch einmal geändert werden sollen.</source>
        <translation>An earlier bulk change of these ads whose outcome was unknown has been saved (checked). So that no price change is applied twice, nothing was written. Check the prices in the list; save again if they are to be changed once more.</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Anzeigen werden gespeichert...</source>
        <translation>Saving ads...</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemSave.cpp" line="-221"/>
        <location line="+455"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+26"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+51"/>
        <location line="+3"/>
        <source>Datensatz konnte nicht gespeichert werden.</source>
        <translation>The record could not be saved.</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemBulk.cpp" line="+46"/>
        <source>Diese Anzeigen gibt es nicht mehr, sie wurden übersprungen: %1</source>
        <translation>These ads no longer exist and were skipped: %1</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemSave.cpp" line="-476"/>
        <source>Bitte einen Titel für die Anzeige angeben</source>
        <translation>Please enter a title for the ad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wenn Du 0,00 als Preis angibst, wird die Anzeige auf shpock als &quot;Zu verschenken&quot; angezeigt.</source>
        <translation>If you enter 0.00 as the price, the ad is shown on shpock as &quot;Free&quot;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bitte eine Beschreibung für die Anzeige angeben</source>
        <translation>Please enter a description for the ad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das @ Zeichen ist in Beschreibungen nicht erlaubt, auch wenn keine E-Mailadresse dahinter liegt</source>
        <translation>The @ character is not allowed in descriptions, even when no e-mail address follows it</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Es wurden nicht alle Pflichtattribute ausgefüllt: %1</source>
        <translation>Not all required attributes have been filled in: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Es wurde noch keine Kategorie für eBay Kleinanzeigen ausgewählt</source>
        <translation>No category has been chosen for eBay Kleinanzeigen yet</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für markt.de ausgewählt</source>
        <translation>No category has been chosen for markt.de yet</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Es wurde noch keine Kategorie für %1 ausgewählt</source>
        <translation>No category has been chosen for %1 yet</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für Quoka ausgewählt</source>
        <translation>No category has been chosen for Quoka yet</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für gebraucht.de ausgewählt</source>
        <translation>No category has been chosen for gebraucht.de yet</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für shpock ausgewählt</source>
        <translation>No category has been chosen for shpock yet</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>Es wurde noch keine Kategorie für Locanto ausgewählt</source>
        <translation>No category has been chosen for Locanto yet</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Es wurde noch keine Kategorie für willhaben ausgewählt</source>
        <translation>No category has been chosen for willhaben yet</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Warte auf die Datenbank: ein anderer Arbeitsplatz hält diese Anzeige gesperrt (seit %1 s, höchstens %2 s).</source>
        <translation>Waiting for the database: another workstation holds this ad locked (for %1 s, at most %2 s).</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <source>Bitte nur volle Beträge als Preis angeben</source>
        <translation>Please enter whole amounts only as the price</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Bitte mindestens für eine Plattform Angaben machen</source>
        <translation>Please fill in the details for at least one platform</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Das Bild %1 existiert nicht, bitte entfernen oder tauschen</source>
        <translation>The picture %1 does not exist, please remove or replace it</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Konnte Bild %1 nicht kopieren, bitte entfernen oder tauschen</source>
        <translation>Could not copy picture %1, please remove or replace it</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Bitte sieh in der Anzeigenliste nach, ob die Änderung gespeichert ist, bevor Du erneut speicherst.</source>
        <translation>Your entries stay in this window. Please check in the ad list whether the change was saved before you save again.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Verbindung zum Datenbankserver ist unterbrochen. Deine Eingaben bleiben in diesem Fenster; speichere erneut, sobald der Server wieder erreichbar ist.</source>
        <translation>The connection to the database server is interrupted. Your entries stay in this window; save again as soon as the server can be reached.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; nachgesehen: die Anzeige wurde nicht gespeichert. Deine Eingaben bleiben in diesem Fenster, speichere erneut.</source>
        <translation>The connection to the database server broke before it confirmed the save; checked: the ad was not saved. Your entries stay in this window, save again.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst nach, ob die Anzeige gespeichert ist, und speichert sie nicht doppelt.</source>
        <translation>Your entries stay in this window. When you save next, Kalvento first checks whether the ad was saved and does not save it twice.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Es lässt sich noch nicht nachsehen, ob die Anzeige gespeichert ist; damit sie nicht doppelt gespeichert wird, wurde nichts geschrieben. Deine Eingaben bleiben in diesem Fenster, versuche es gleich noch einmal.</source>
        <translation>It cannot be checked yet whether the ad was saved; so that it is not saved twice, nothing was written. Your entries stay in this window, try again in a moment.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>wurde neu erstellt</source>
        <translation>was created</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Daten für gebraucht.de konnten nicht gespeichert werden.</source>
        <translation>The data for gebraucht.de could not be saved.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+157"/>
        <source>Die Daten für shpock konnten nicht gespeichert werden.</source>
        <translation>The data for shpock could not be saved.</translation>
    </message>
    <message>
        <location line="-154"/>
        <location line="+159"/>
        <source>Die Daten für willhaben konnten nicht gespeichert werden.</source>
        <translation>The data for willhaben could not be saved.</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Die Daten für Locanto konnten nicht gespeichert werden.</source>
        <translation>The data for Locanto could not be saved.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Der Preis der Anzeige wurde eben an anderer Stelle geändert. Deine Änderungen wurden nicht gespeichert; das Fenster bleibt offen, speichere sie erneut.</source>
        <translation>The ad&apos;s price was just changed elsewhere. Your changes were not saved; the window stays open, save them again.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeige wird gerade inseriert oder auf der Plattform geprüft. Deine Änderungen wurden nicht gespeichert; das Fenster bleibt offen, speichere sie, wenn das Inserieren abgeschlossen ist.</source>
        <translation>The ad is being published or checked on the platform right now. Your changes were not saved; the window stays open, save them once publishing has finished.</translation>
    </message>
    <message>
        <location filename="../../editor/BulkItemEdit.cpp" line="+62"/>
        <source>Der Preis ist kein voller Betrag</source>
        <translation>The price is not a whole amount</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Der Preis der Anzeige wurde eben an anderer Stelle geändert</source>
        <translation>The ad&apos;s price was just changed elsewhere</translation>
    </message>
    <message>
        <location line="-284"/>
        <source>wurde gebündelt geändert</source>
        <translation>was changed in a bulk edit</translation>
    </message>
    <message>
        <location filename="../../editor/ItemChangeLog.cpp" line="+97"/>
        <source>Titel wurde geändert</source>
        <translation>Title was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung wurde geändert</source>
        <translation>Description was changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Autoresponder wurde geändert</source>
        <translation>Auto-reply was changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preis wurde geändert</source>
        <translation>Price was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufspreis wurde geändert</source>
        <translation>Sale price was changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkaufsland wurde geändert</source>
        <translation>Country of sale was changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preistyp wurde geändert</source>
        <translation>Price type was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angebotstyp wurde geändert</source>
        <translation>Offer type was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kontaktname wurde geändert</source>
        <translation>Contact name was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kontakt - Telefon wurde geändert</source>
        <translation>Contact phone was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strasse wurde geändert</source>
        <translation>Street was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl wurde geändert</source>
        <translation>Postcode was changed</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Anzeige für eBay Kleinanzeigen aktiviert</source>
        <translation>Ad switched on for eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für eBay Kleinanzeigen wurden geändert</source>
        <translation>Attributes for eBay Kleinanzeigen were changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für eBay Kleinanzeigen wurde geändert</source>
        <translation>Category for eBay Kleinanzeigen was changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige für Quoka aktiviert</source>
        <translation>Ad switched on for Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für Quoka wurden geändert</source>
        <translation>Attributes for Quoka were changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für Quoka wurde geändert</source>
        <translation>Category for Quoka was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandoption für Quoka geändert</source>
        <translation>Shipping option for Quoka changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandoption für Quoka wurde geändert</source>
        <translation>Shipping option for Quoka was changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige für markt.de aktiviert</source>
        <translation>Ad switched on for markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für markt.de wurden geändert</source>
        <translation>Attributes for markt.de were changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für markt.de wurde geändert</source>
        <translation>Category for markt.de was changed</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 wurde geändert</source>
        <translation>%1 was changed</translation>
    </message>
    <message>
        <location filename="../../editor/PlatformRowStore.cpp" line="+59"/>
        <source>Anzeige für %1 wurde aktiviert</source>
        <translation>Ad for %1 was switched on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für %1 wurden geändert</source>
        <translation>Attributes for %1 were changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für %1 wurde geändert</source>
        <translation>Category for %1 was changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Separater Titel für %1 wurde geändert</source>
        <translation>Separate title for %1 was changed</translation>
    </message>
    <message>
        <location filename="../../editor/EditorSql.cpp" line="+166"/>
        <location line="+14"/>
        <source>Der neue Preis ist zu groß</source>
        <translation>The new price is too large</translation>
    </message>
</context>
<context>
    <name>ApiFactory</name>
    <message>
        <location filename="../../platforms/ApiFactory.cpp" line="+118"/>
        <source>Für die Plattform &quot;%1&quot; gibt es keine Anbindung</source>
        <translation>There is no connection for the platform &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../platforms/ApiFactory.h" line="+49"/>
        <source>Die Anbindung für &quot;%1&quot; bietet diese Funktion nicht</source>
        <translation>The connection for &quot;%1&quot; does not offer this function</translation>
    </message>
</context>
<context>
    <name>ApiRequest</name>
    <message>
        <location filename="../../platforms/ApiRequest.cpp" line="+103"/>
        <source>Die Antwort von %1 ist ungültig</source>
        <translation>The reply from %1 is not valid</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 hat die Anfrage zu oft umgeleitet (mehr als %2 Mal)</source>
        <translation>%1 redirected the request too often (more than %2 times)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 hat auf eine unzulässige Adresse umgeleitet: %2</source>
        <translation>%1 redirected to an address that is not allowed: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ungültige Adresse: %1</source>
        <translation>Invalid address: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Zeitüberschreitung: %1 hat nach %2 s nicht geantwortet</source>
        <translation>Timeout: %1 did not reply within %2 s</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 hat mit dem Fehler HTTP %2 geantwortet (%3)</source>
        <translation>%1 replied with the error HTTP %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keine Verbindung zu %1: %2</source>
        <translation>No connection to %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 hat die Anfrage umgeleitet (HTTP %2); Umleitungen werden nicht verfolgt</source>
        <translation>%1 redirected the request (HTTP %2); redirects are not followed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die komprimierte Antwort von %1 ist beschädigt</source>
        <translation>The compressed reply from %1 is damaged</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 hat keine gültige Antwort geschickt</source>
        <translation>%1 did not send a valid reply</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Die Adresse %1 ist nicht verschlüsselt (https); die Zugangsdaten werden nicht gesendet</source>
        <translation>The address %1 is not encrypted (https); the login details are not sent</translation>
    </message>
</context>
<context>
    <name>Api_Ebay</name>
    <message>
        <location filename="../../platforms/ebay/Api_Ebay.cpp" line="+112"/>
        <source>eBay hat keinen Token geliefert</source>
        <translation>eBay did not deliver a token</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Die Antwort von eBay konnte nicht gelesen werden</source>
        <translation>eBay&apos;s reply could not be read</translation>
    </message>
    <message>
        <location filename="../../platforms/ebay/Api_EbayListings.cpp" line="+91"/>
        <source>eBay hat die Anzahl der Seiten nicht gemeldet</source>
        <translation>eBay did not report the number of pages</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>eBay hat die Anfrage abgelehnt</source>
        <translation>eBay refused the request</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+206"/>
        <location line="+26"/>
        <source>die Antwort ist unvollständig (%1)</source>
        <translation>the reply is incomplete (%1)</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>eBay hat die Anfrage ohne Begründung abgelehnt</source>
        <translation>eBay refused the request without giving a reason</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Antwort kam nicht von der eBay-Schnittstelle</source>
        <translation>the reply did not come from the eBay interface</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>eBay-Seite %1 konnte nicht gelesen werden: %2</source>
        <translation>eBay page %1 could not be read: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: sein Preis ist in %2, nicht in Euro.</source>
        <translation>The eBay listing %1 was not imported: its price is in %2, not in euros.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: eBay nennt keinen lesbaren Preis.</source>
        <translation>The eBay item %1 was not imported: eBay names no readable price.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: der Rabatt ergibt keinen Preis über 0 € (%2 €).</source>
        <translation>The eBay listing %1 was not imported: the discount leaves no price above 0 € (%2 €).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>eBay-Seite %1 ist unvollständig: %2</source>
        <translation>eBay page %1 is incomplete: %2</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>eBay hat den Zustand des Angebots nicht gemeldet</source>
        <translation>eBay did not report the state of the listing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay meldet den unbekannten Zustand %1</source>
        <translation>eBay reports the unknown state %1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Der eBay-Artikel %1 konnte nicht gelesen werden: %2</source>
        <translation>The eBay listing %1 could not be read: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der eBay-Artikel %1 konnte nicht gelesen werden: die Antwort ist unvollständig (%2)</source>
        <translation>The eBay listing %1 could not be read: the reply is incomplete (%2)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Lese verkaufte eBay Artikel %1/%2</source>
        <translation>Reading sold eBay items %1/%2</translation>
    </message>
</context>
<context>
    <name>Api_Ebay_Kleinanzeigen</name>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_Kleinanzeigen.cpp" line="+187"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenCategories.cpp" line="+25"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenConversations.cpp" line="+23"/>
        <source>eBay Kleinanzeigen hat eine leere Antwort geschickt</source>
        <translation>eBay Kleinanzeigen sent an empty reply</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Antwort von eBay Kleinanzeigen ist kein gültiges JSON-Objekt</source>
        <translation>The reply from eBay Kleinanzeigen is not a valid JSON object</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenAds.cpp" line="+60"/>
        <source>Die Statistik von eBay Kleinanzeigen konnte nicht gelesen werden</source>
        <translation>The statistics from eBay Kleinanzeigen could not be read</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenCategories.cpp" line="-12"/>
        <source>eBay Kleinanzeigen hat keinen Kategorienbaum geschickt</source>
        <translation>eBay Kleinanzeigen did not send a category tree</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenConversations.cpp" line="+10"/>
        <source>Die Antwort von eBay Kleinanzeigen enthält keine Unterhaltung</source>
        <translation>The reply from eBay Kleinanzeigen contains no conversation</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>eBay Kleinanzeigen hat einen leeren Anhang geschickt</source>
        <translation>eBay Kleinanzeigen sent an empty attachment</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPictures.cpp" line="+35"/>
        <source>Das Bild %1 existiert nicht</source>
        <translation>The picture %1 does not exist</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPictures.cpp" line="-11"/>
        <source>Der Ordner für temporäre Bilder kann nicht angelegt werden</source>
        <translation>The folder for temporary pictures cannot be created</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation>The picture %1 cannot be read</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>eBay Kl.: %1</source>
        <translation>eBay Kl.: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thumbnailUrl not found in response</source>
        <translation>thumbnailUrl not found in response</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bildupload fehlgeschlagen: %1</source>
        <translation>Picture upload failed: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1</source>
        <translation>The reply to the picture upload seems to be faulty, reply: %1</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPublishing.cpp" line="+62"/>
        <source>Du hast Dein Limit von 50 Anzeigen in 30 Tagen erreicht, jede weitere ist kostenpflichtig</source>
        <translation>You have reached your limit of 50 ads in 30 days; every further ad is subject to a fee</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Der Ordner der Anzeigenbilder kann nicht angelegt werden</source>
        <translation>The folder for the ad pictures cannot be created</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Ad Container nicht gefunden</source>
        <translation>Ad container not found</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ad Id konnte nicht ermittelt werden</source>
        <translation>Ad ID could not be determined</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Antwort beim Upload scheint fehlerhaft zu sein, reply: %1</source>
        <translation>The reply to the upload seems to be faulty, reply: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Anmeldung des Kontos ist abgelaufen. Bearbeite das Konto in den Einstellungen und speichere es, damit es neu angemeldet wird (%1)</source>
        <translation>The account&apos;s log-in has expired. Edit the account in the settings and save it so that it is logged in again (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Anzeige wurde auf eBay Kl. gelöscht und kann nicht aktualisiert werden</source>
        <translation>The ad was deleted on eBay Kl. and cannot be updated</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeigentext zu lang, %1 Zeichen, 4000 erlaubt</source>
        <translation>Ad text too long, %1 characters, 4000 allowed</translation>
    </message>
</context>
<context>
    <name>Api_Kalaydo</name>
    <message>
        <location filename="../../platforms/kalaydo/Api_Kalaydo.cpp" line="+60"/>
        <source>Die Zugangsdaten zu kalaydo konnten nicht geprüft werden</source>
        <translation>The login details for kalaydo could not be checked</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Zugangsdaten zu kalaydo konnten nicht geprüft wertden</source>
        <translation>The login details for kalaydo could not be verified</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>kalaydo hat die Zugangsdaten nicht bestätigt</source>
        <translation>kalaydo did not confirm the login details</translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/MarktDeReplies.cpp" line="+25"/>
        <source>Aktion konnte nicht gesetzt werden, Antwort ungültig</source>
        <translation>Action could not be set, invalid reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat die Anfrage ohne Begründung abgelehnt</source>
        <translation>The web service refused the request without giving a reason</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat kein Ergebnis für die Anzeige gemeldet</source>
        <translation>The web service reported no result for the ad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Aktion wurde nicht ausgeführt (Status &quot;%1&quot;)</source>
        <translation>The action was not carried out (status &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parserfehler</source>
        <translation>Parser error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation>The picture %1 cannot be read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation>The picture %1 could not be uploaded</translation>
    </message>
</context>
<context>
    <name>Api_MarktDe</name>
    <message>
        <location filename="../../platforms/marktde/Api_MarktDe.cpp" line="+67"/>
        <source>Die Zugangsdaten zu markt.de konnten nicht geprüft werden</source>
        <translation>The login details for markt.de could not be checked</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zugangsdaten zu markt.de konnten nicht geprüft wertden</source>
        <translation>The login details for markt.de could not be verified</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>markt.de hat die Zugangsdaten nicht bestätigt</source>
        <translation>markt.de did not confirm the login details</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Die Nachrichten der Unterhaltung konnten nicht gelesen werden, Antwort ungültig</source>
        <translation>The messages of the conversation could not be read, invalid reply</translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/Api_MarktDePublishing.cpp" line="+232"/>
        <source>Anzeige konnte nicht gesendet werden, Antwort ungültig</source>
        <translation>Ad could not be sent, invalid reply</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Keine Anzeigennummer gefunden</source>
        <translation>No ad number found</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+29"/>
        <source>Bilder konnten nicht hochgeladen werden: %1</source>
        <translation>Pictures could not be uploaded: %1</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Anzeige konnte nicht aktiviert werden</source>
        <translation>Ad could not be activated</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Anzeige konnte nicht aktiviert werden, Antwort ungültig</source>
        <translation>Ad could not be activated, invalid reply</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Bilder konnten nicht gesetzt werden, Antwort ungültig</source>
        <translation>Pictures could not be set, invalid reply</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unbekannter Fehler beim setzen der Bilder</source>
        <translation>Unknown error while setting the pictures</translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/MarktDeReplies.cpp" line="-8"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation>The picture %1 cannot be read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation>The picture %1 could not be uploaded</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+140"/>
        <source>Parserfehler</source>
        <translation>Parser error</translation>
    </message>
    <message>
        <location line="-144"/>
        <location line="+113"/>
        <source>Aktion konnte nicht gesetzt werden, Antwort ungültig</source>
        <translation>Action could not be set, invalid reply</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Der Webservice hat die Anfrage ohne Begründung abgelehnt</source>
        <translation>The web service refused the request without giving a reason</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat kein Ergebnis für die Anzeige gemeldet</source>
        <translation>The web service reported no result for the ad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Aktion wurde nicht ausgeführt (Status &quot;%1&quot;)</source>
        <translation>The action was not carried out (status &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+9"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kategorien konnte nicht gelesen werden, Antwort ungültig</source>
        <translation>Categories could not be read, invalid reply</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Keine imageIds gefunden</source>
        <translation>No imageIds found</translation>
    </message>
</context>
<context>
    <name>Api_Quoka</name>
    <message>
        <location filename="../../platforms/quoka/Api_Quoka.cpp" line="+97"/>
        <source>Die Adresse %1 ist nicht verschlüsselt (https); die Anfrage wird nicht gesendet</source>
        <translation>The address %1 is not encrypted (https); the request is not sent</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quoka hat die Anmeldung nicht bestätigt</source>
        <translation>Quoka did not confirm the login</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka hat keine Antwort geschickt</source>
        <translation>Quoka did not send a reply</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaAds.cpp" line="+16"/>
        <source>Die Anzeigenliste von Quoka hat mehr als %1 Seiten; sie wurde nicht vollständig gelesen</source>
        <translation>The ad list from Quoka has more than %1 pages; it was not read completely</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Fehler beim lesen der Anzeigen Quoka</source>
        <translation>Error reading the Quoka ads</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Anzeigenliste von Quoka ist unvollständig</source>
        <translation>The ad list from Quoka is incomplete</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="+278"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation>The reply could not be read</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaInbox.cpp" line="+52"/>
        <location line="+47"/>
        <source>Die Nachrichten konnten nicht abgerufen werden</source>
        <translation>The messages could not be fetched</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Die Antwort von Quoka enthält keine Nachrichtenliste</source>
        <translation>The reply from Quoka contains no message list</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Einstiegspunkt Nachrichten nicht gefunden</source>
        <translation>Entry point for messages not found</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+170"/>
        <source>Konnte Nachrichteninhalt nicht lesen</source>
        <translation>Could not read the message content</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+168"/>
        <source>Einstiegspunkt Nachrichtentexte nicht gefunden</source>
        <translation>Entry point for message texts not found</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>getBigImageUrlFromAttachment error %1</source>
        <translation>getBigImageUrlFromAttachment error %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <location filename="../../platforms/quoka/Api_QuokaMail.cpp" line="+54"/>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="-5"/>
        <source>keine JSON-Antwort</source>
        <translation>no JSON reply</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Das Bild %1 konnte nicht gelesen werden</source>
        <translation>The picture %1 could not be read</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden, Netzwerkfehler: %2</source>
        <translation>The picture %1 could not be uploaded, network error: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1</source>
        <translation>The reply to the picture upload seems to be faulty, reply: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Konnte den Einstiegspunkt für den Bildupload nicht finden</source>
        <translation>Could not find the entry point for the picture upload</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Quoka hat für das Bild %1 keinen Speicherort genannt</source>
        <translation>Quoka gave no storage location for the picture %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Nachrichten konnten nicht gesendet werden</source>
        <translation>The messages could not be sent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quoka hat die Nachricht nicht angenommen</source>
        <translation>Quoka did not accept the message</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Nachricht konnte nicht gelöscht werden: %1</source>
        <translation>The message could not be deleted: %1</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaMail.cpp" line="-18"/>
        <source>Die Nachricht konnte nicht gesendet werden: %1</source>
        <translation>The message could not be sent: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>GetCategoryMatches error %1</source>
        <translation>GetCategoryMatches error %1</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="-211"/>
        <source>Keine Informationen zum Token vorhanden</source>
        <translation>No information on the token available</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Antwort auf SetSecurity scheint fehlerhaft zu sein</source>
        <translation>The reply to SetSecurity seems to be faulty</translation>
    </message>
</context>
<context>
    <name>Api_Shpock</name>
    <message>
        <location filename="../../platforms/shpock/Api_Shpock.cpp" line="+140"/>
        <source>Keine Antwort von shpock beim Anmelden</source>
        <translation>No reply from shpock when logging in</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Zugangsdaten sind ungültig</source>
        <translation>The login details are invalid</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockAds.cpp" line="+104"/>
        <location filename="../../platforms/shpock/Api_ShpockConversations.cpp" line="+122"/>
        <location line="+24"/>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="+126"/>
        <location line="+169"/>
        <source>Die Anmeldung bei shpock ist fehlgeschlagen</source>
        <translation>Logging in to shpock failed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Abfragedefinitionen für shpock sind nicht vorhanden</source>
        <translation>The query definitions for shpock are missing</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Artikelliste von shpock hat mehr als %1 Seiten und wurde abgebrochen</source>
        <translation>The item list from shpock has more than %1 pages and was abandoned</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+9"/>
        <source>Die Antwort beim Artikel abrufen scheint fehlerhaft zu sein, reply: %1</source>
        <translation>The reply when fetching the items seems to be faulty, reply: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Artikelliste von shpock ist unvollständig, sie hat sich beim Lesen geändert oder eine Seite fehlt</source>
        <translation>The shpock item list is incomplete: it changed while it was read, or a page is missing</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockConversations.cpp" line="-89"/>
        <source>Die Unterhaltung kann ohne Datenbank nicht gelesen werden</source>
        <translation>The conversation cannot be read without a database</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Unterhaltung wurde nicht gefunden</source>
        <translation>The conversation was not found</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die gespeicherte Unterhaltung ist beschädigt</source>
        <translation>The stored conversation is damaged</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keine gültige Antwort von shpock</source>
        <translation>No valid reply from shpock</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>shpock hat die Aktion abgelehnt</source>
        <translation>shpock refused the action</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannter Fehler, bitte Kalvento Support benachrichtigen</source>
        <translation>Unknown error, please tell Kalvento support</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Es fehlt die interne Id</source>
        <translation>The internal ID is missing</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Der Betrag des Angebots ist ungültig</source>
        <translation>The amount of the offer is not valid</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockLocation.cpp" line="+27"/>
        <source>Keinen Ort zur angegebenen Adresse gefunden</source>
        <translation>No place found for the address given</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="-107"/>
        <source>Adresse nicht gefunden, bitte Kontoeinstellungen prüfen</source>
        <translation>Address not found, please check the account settings</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Postleitzahl bzw. die Adresse konnte nicht aufgelöst werden</source>
        <translation>The postcode or address could not be resolved</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockPictures.cpp" line="+87"/>
        <source>Das Bild(%1) %2 konnte nicht gelesen werden</source>
        <translation>The picture (%1) %2 could not be read</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Bild(%1) %2 konnte nicht geladen werden: %3</source>
        <translation>The picture (%1) %2 could not be loaded: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Netzwerkfehler - %1: %2</source>
        <translation>Network error - %1: %2</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="-53"/>
        <source>Die Inseratsinformationen konnten nicht geladen werden, versuche es später noch mal</source>
        <translation>The listing details could not be loaded, please try again later</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Hinterlege Deine Adresse in den Kontoeinstellungen</source>
        <translation>Enter your address in the account settings</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Ein uns unbekannter Fehler ist aufgetreten. Bitte den Support kontaktieren</source>
        <translation>An error unknown to us occurred. Please contact support</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keine gültige Antwort von shpock beim Einstellen</source>
        <translation>No valid reply from shpock when publishing</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <source>shpock hat das Inserat abgelehnt</source>
        <translation>shpock refused the listing</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <source>Unbekannter Fehler! Frag mal den Support :)</source>
        <translation>Unknown error! Ask support :)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keine Antwort von shpock beim Beenden</source>
        <translation>No reply from shpock when ending</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anzeige konnte auf shpock nicht beendet werden</source>
        <translation>Ad could not be ended on shpock</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unbekannter Fehler beim beenden auf shpock</source>
        <translation>Unknown error while ending on shpock</translation>
    </message>
</context>
<context>
    <name>Api_Willhaben</name>
    <message>
        <location filename="../../platforms/willhaben/Api_Willhaben.cpp" line="+116"/>
        <location filename="../../platforms/willhaben/Api_WillhabenEditing.cpp" line="+150"/>
        <location line="+13"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Sitzung bei willhaben ist abgelaufen. Bitte in den Kontoeinstellungen erneut einloggen.</source>
        <translation>The willhaben session has expired. Please log in again in the account settings.</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Login nicht möglich: %1</source>
        <translation>Login not possible: %1</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenAdList.cpp" line="+91"/>
        <source>Die Anmeldung bei willhaben ist fehlgeschlagen</source>
        <translation>Logging in to willhaben failed</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+88"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation>The reply could not be read</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Die Anzeigenliste von willhaben ist unvollständig, sie hat sich beim Lesen geändert oder eine Seite fehlt</source>
        <translation>The willhaben ad list is incomplete: it changed while it was read, or a page is missing</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das willhaben-Konto hat mehr als %1 Anzeigen; die Liste wurde nach %2 Seiten abgebrochen und nicht übernommen</source>
        <translation>The willhaben account has more than %1 ads; the list was abandoned after %2 pages and not taken over</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenMessaging.cpp" line="+75"/>
        <source>Anhänge werden derzeit noch nicht unterstützt</source>
        <translation>Attachments are not supported yet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Nachricht kann im Moment nicht gesendet werden</source>
        <translation>The message cannot be sent at the moment</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Unterhaltung konnte bei willhaben nicht gelöscht werden (%1)</source>
        <translation>The conversation could not be deleted on willhaben (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../platforms/willhaben/Api_WillhabenStates.cpp" line="+84"/>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPages.cpp" line="+65"/>
        <location line="+11"/>
        <location line="+36"/>
        <source>Nachricht konnte nicht gesendet werden</source>
        <translation>Message could not be sent</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Du musst eine Nachricht manuell über willhaben senden und die Bedingungen akzeptieren</source>
        <translation>You must send a message manually on willhaben and accept the terms</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPictures.cpp" line="+37"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation>The picture %1 could not be uploaded</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPublishing.cpp" line="+69"/>
        <source>Beim übermitteln der Grunddaten ist ein Fehler aufgetreten</source>
        <translation>An error occurred while sending the basic details</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>willhaben scheint Änderungen vorgenommen zu haben, bitte Kalvento Support kontaktieren und prüfen lassen</source>
        <translation>willhaben seems to have changed something; please contact Kalvento support to have it checked</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Habe keine AdId erhalten</source>
        <translation>Received no AdId</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unbekannter Fehler beim inserieren</source>
        <translation>Unknown error while publishing</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenStates.cpp" line="-11"/>
        <source>Die Anzeige hat keine willhaben-ID</source>
        <translation>The ad has no willhaben ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>willhaben hat die Änderung der Anzeige %1 nicht bestätigt: %2</source>
        <translation>willhaben did not confirm the change of the ad %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Antwort von willhaben auf das Löschen der Anzeige %1 ist nicht lesbar</source>
        <translation>The reply from willhaben to deleting the ad %1 cannot be read</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>willhaben hat die Anzeige %1 nicht gelöscht</source>
        <translation>willhaben did not delete the ad %1</translation>
    </message>
</context>
<context>
    <name>AttachmentFiles</name>
    <message>
        <location filename="../../common/AttachmentFiles.cpp" line="+40"/>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>BackupArchiveReader</name>
    <message>
        <location filename="../../tools/BackupArchiveReader.cpp" line="+43"/>
        <location line="+6"/>
        <source>Ein Eintrag endet mitten in seinem Pfad</source>
        <translation>An entry ends in the middle of its path</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Die Länge eines Pfads ist ungültig</source>
        <translation>The length of a path is invalid</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ein Eintrag endet vor seinem Inhalt</source>
        <translation>An entry ends before its content</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Länge eines Inhalts reicht über das Ende der Sicherung hinaus</source>
        <translation>The length of a content reaches beyond the end of the backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+40"/>
        <location line="+51"/>
        <source>Ein Eintrag endet mitten in seinem Inhalt</source>
        <translation>An entry ends in the middle of its content</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Ein Inhalt hat keine Daten</source>
        <translation>A content has no data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die angegebene Größe eines Inhalts ist zu groß</source>
        <translation>The stated size of a content is too large</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Kein Eintrag gelesen</source>
        <translation>No entry read</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Der Entpacker (zlib) konnte nicht gestartet werden</source>
        <translation>The decompressor (zlib) could not be started</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+19"/>
        <source>Ein Inhalt lässt sich nicht entpacken</source>
        <translation>A content cannot be decompressed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ein Inhalt ist größer als angegeben</source>
        <translation>A content is larger than stated</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hinter einem gepackten Inhalt stehen weitere Bytes</source>
        <translation>There are further bytes after a compressed content</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ein Inhalt ist kleiner als angegeben</source>
        <translation>A content is smaller than stated</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Die Sicherung lässt sich nicht lesen</source>
        <translation>The backup cannot be read</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Abschlussvermerk passt nicht zur Sicherung</source>
        <translation>The closing note does not match the backup</translation>
    </message>
</context>
<context>
    <name>BackupArchiveWriter</name>
    <message>
        <location filename="../../tools/BackupArchiveWriter.cpp" line="+81"/>
        <source>Der Packer (zlib) konnte nicht gestartet werden</source>
        <translation>The compressor (zlib) could not be started</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+33"/>
        <source>Die Datei ist zu groß für die Sicherung</source>
        <translation>The file is too large for the backup</translation>
    </message>
</context>
<context>
    <name>BetaDialog</name>
    <message>
        <location filename="../../tools/BetaDialog.ui" line="+14"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Benachrichtige mich bei neuen Beta-Versionen</source>
        <translation>Notify me about new beta versions</translation>
    </message>
    <message>
        <location filename="../../tools/BetaDialog.cpp" line="+42"/>
        <source>Suche nach Informationen zur Beta...</source>
        <translation>Looking for information on the beta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updateinformationen</source>
        <translation>Update information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitte warte einen Moment, ich lade die letzten Änderungen und prüfe Deine Version...</source>
        <translation>Please wait a moment, I am loading the latest changes and checking your version...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Heute, %1</source>
        <translation>Today, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gestern, %1</source>
        <translation>Yesterday, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorgestern, %1</source>
        <translation>The day before yesterday, %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Die neueste Beta konnte nicht abgefragt werden. %1</source>
        <translation>The newest beta could not be looked up. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installiert:</source>
        <translation>Installed:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein %1 ist bereits die aktuelle Beta</source>
        <translation>Your %1 is already the current beta</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Erneut installieren</source>
        <translation>Install again</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installieren</source>
        <translation>Install</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Größe der Beta wird abgefragt...</source>
        <translation>Asking for the size of the beta...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>die Adresse des Installers ist keine sichere Adresse (https).</source>
        <translation>the installer&apos;s address is not a secure address (https).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>der Installer kam gepackt an (%1) statt wie angefragt ungepackt.</source>
        <translation>the installer arrived packed (%1) instead of unpacked as requested.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>der Installer ist größer als angekündigt (mehr als %1 Byte).</source>
        <translation>the installer is larger than announced (more than %1 bytes).</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+48"/>
        <source>der Downloadserver hat die Anfrage abgelehnt (HTTP %1).</source>
        <translation>the download server refused the request (HTTP %1).</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>der Installer kam unvollständig an (%1 von %2 Byte).</source>
        <translation>the installer arrived incomplete (%1 of %2 bytes).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>der Installer konnte nicht gespeichert werden (%1).</source>
        <translation>the installer could not be saved (%1).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>der Downloadserver hat die Verbindung abgelehnt.</source>
        <translation>the download server refused the connection.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>der Downloadserver wurde nicht gefunden (keine Internetverbindung?).</source>
        <translation>the download server was not found (no internet connection?).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>der Downloadserver antwortet nicht (Zeitüberschreitung).</source>
        <translation>the download server does not answer (time-out).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Verbindung zum Downloadserver ist abgebrochen.</source>
        <translation>the connection to the download server broke off.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Verbindung zum Downloadserver ist gescheitert (%1).</source>
        <translation>the connection to the download server failed (%1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Beta konnte nicht heruntergeladen werden: %1</source>
        <translation>The beta could not be downloaded: %1</translation>
    </message>
</context>
<context>
    <name>BlockList</name>
    <message>
        <location filename="../../messages/BlockList.ui" line="+7"/>
        <source>Blockierte Nutzer</source>
        <translation>Blocked users</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Blockiert</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die nachfolgenden Nutzer wurden blockiert, neue Nachrichten werden nicht gemeldet.</source>
        <translation>The following users were blocked, new messages are not reported.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Per Rechtsklick kannst Du einzelne Blockierungen aufheben</source>
        <translation>Right-click to lift single blocks</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spamfilter</source>
        <translation>Spam filter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lege pro Zeile Inhalte fest, bei denen Nachrichten als Spam markiert werden sollen.</source>
        <translation>Enter one content per line for which messages are to be marked as spam.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Groß- und Kleinschreibung wird nicht beachtet, möglichst keine einzelnen Wörter nutzen</source>
        <translation>Upper and lower case are ignored, avoid single words if possible</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blockade aufheben</source>
        <translation>Lift block</translation>
    </message>
    <message>
        <location filename="../../messages/BlockList.cpp" line="+24"/>
        <source>Blockiert am</source>
        <translation>Blocked on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzer ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plattform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Blockade von %1 aufheben</source>
        <translation>Lift the block of %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wenn Du die Blockade von %1 aufhebst, kann der Nutzer Dir wieder Nachrichten schicken. Die Blockade wird nur im Programm aufgehoben, fortfahren?</source>
        <translation>If you lift the block of %1, the user can send you messages again. The block is lifted in the program only, continue?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Blockade der markierten Nutzer aufheben</source>
        <translation>Lift the block of the selected users</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wenn Du die Blockade aufhebst, können die Nutzer Dir wieder Nachrichten schicken. Die Blockade wird nur im Programm aufgehoben, fortfahren?</source>
        <translation>If you lift the block, the users can send you messages again. The block is lifted in the program only, continue?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Blockade konnte nicht aufgehoben werden: %1
%2</source>
        <translation>The block could not be lifted: %1
%2</translation>
    </message>
</context>
<context>
    <name>BrowserAction</name>
    <message>
        <location filename="../../adops/BrowserAction.cpp" line="+52"/>
        <source>Kann ich leider nicht im Browser öffnen</source>
        <translation>Sorry, I cannot open this in the browser</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Links zur markierten Anzeige wurde in die Zwischenablage kopiert</source>
        <translation>The link to the selected ad was copied to the clipboard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Links der markierten Anzeigen wurden in die Zwischenablage kopiert</source>
        <translation>The links to the selected ads were copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>BrowserLogin</name>
    <message>
        <location filename="../../accounts/BrowserLogin.cpp" line="+39"/>
        <source>Der Browser für die Anmeldung konnte nicht geladen werden: %1</source>
        <translation>The browser for the login could not be loaded: %1</translation>
    </message>
</context>
<context>
    <name>BrowserOpener</name>
    <message>
        <location filename="../../common/BrowserOpener.cpp" line="+60"/>
        <source>Die Adresse &quot;%1&quot; ist kein gültiger Web-Link und wird nicht geöffnet.</source>
        <translation>The address &quot;%1&quot; is not a valid web link and will not be opened.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <location filename="../../categories/Categories.ui" line="+14"/>
        <source>Kategorienauswahl</source>
        <translation>Category selection</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lade...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <location filename="../../categories/AdapterCategorySource.cpp" line="+52"/>
        <source>Für die Plattform &quot;%1&quot; gibt es keine Anbindung</source>
        <translation>There is no connection for the platform &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../categories/Categories.cpp" line="+54"/>
        <source>Kategorienvorschläge</source>
        <translation>Suggested categories</translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesAttributes.cpp" line="+101"/>
        <source>Die Merkmale der Kategorie werden gelesen...</source>
        <translation>Reading the attributes of the category...</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Attribute für die Kategorie %1</source>
        <translation>Attributes for the category %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Datumsformat nicht erkannt: </source>
        <translation>Date format not recognised: </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+59"/>
        <location line="+122"/>
        <location line="+128"/>
        <source>Bitte wählen</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>&lt;b&gt;Kontakt Name (nicht sichtbar) *&lt;/b&gt;</source>
        <translation>&lt;b&gt;Contact name (not visible) *&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Kontakt Adresse (nicht sichtbar) *&lt;/b&gt;</source>
        <translation>&lt;b&gt;Contact address (not visible) *&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Format 01.01.2020</source>
        <translation>Format 01.01.2020</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format 01.01.2020 14:30</source>
        <translation>Format 01.01.2020 14:30</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>keine Angabe</source>
        <translation>not specified</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Gesundheit *&lt;/b&gt;</source>
        <translation>&lt;b&gt;Health *&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mind. Pflichtimpfungen</source>
        <translation>At least mandatory vaccinations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entwurmt</source>
        <translation>Dewormed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tierarztcheck</source>
        <translation>Vet check</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kastriert</source>
        <translation>Neutered</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gechipt</source>
        <translation>Microchipped</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Der Server antwortete mit dem Status %1.</source>
        <translation>The server answered with status %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Der Server hat nicht oder nicht lesbar geantwortet.</source>
        <translation>The server did not answer, or its answer could not be read.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Attribute konnten nicht geholt werden: %1</source>
        <translation>The attributes could not be fetched: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Attribute von %1 konnten nicht geholt werden.

Grund: %2</source>
        <translation>The attributes of %1 could not be fetched.

Reason: %2</translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesCrawlers.cpp" line="+72"/>
        <source>Kategorien konnten nicht vollständig gelesen werden</source>
        <translation>The categories could not be read completely</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Kategorien von %1 werden gelesen...</source>
        <translation>Reading the categories of %1...</translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesTree.cpp" line="+185"/>
        <source>Die Kategorien für %1 konnten nicht geladen werden</source>
        <translation>The categories for %1 could not be loaded</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Keine Kategorien verfügbar...</source>
        <translation>No categories available...</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Kein aktives Konto gefunden</source>
        <translation>No active account found</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+34"/>
        <source>Lade Kategorien...</source>
        <translation>Loading categories...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Die Konten konnten nicht gelesen werden.</source>
        <translation>The accounts could not be read.</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Die Kategorien für %1 sind beschädigt: %2</source>
        <translation>The categories for %1 are damaged: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+45"/>
        <source>Wähle eine Kategorie...</source>
        <translation>Choose a category...</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>-- Keine Änderung vornehmen --</source>
        <translation>-- Make no change --</translation>
    </message>
    <message>
        <location filename="../../categories/CategoryFileStore.cpp" line="+87"/>
        <source>Die Kategoriedatei konnte nicht heruntergeladen werden.</source>
        <translation>The category file could not be downloaded.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Kategoriedatei %1 konnte nicht geschrieben werden.</source>
        <translation>The category file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../../categories/CategoryTreeText.cpp" line="+14"/>
        <source>Die Kategoriedatei ist unvollständig oder kein JSON (%1).</source>
        <translation>The category file is incomplete or not JSON (%1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Kategoriedatei hat nicht das erwartete Format.</source>
        <translation>The category file does not have the expected format.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Kategoriedatei enthält keine Kategorien.</source>
        <translation>The category file contains no categories.</translation>
    </message>
    <message>
        <location filename="../../categories/AttributeForm.cpp" line="+84"/>
        <source>Die Zeichen &quot;|&quot; und &quot;=&quot; sind in Attributwerten nicht erlaubt.</source>
        <translation>The characters &quot;|&quot; and &quot;=&quot; are not allowed in attribute values.</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Du hast weder Abholung noch Versand aktiviert, eine von beiden muss gewählt werden</source>
        <translation>You have enabled neither pick-up nor shipping; one of them must be chosen</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <location filename="../../adops/ClipboardAction.cpp" line="+100"/>
        <source>wurde aus Datensatz ID %1 dupliziert</source>
        <translation>was duplicated from record ID %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Füge Datensätze aus Zwischenablage ein...</source>
        <translation>Pasting records from the clipboard...</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Abgebrochen: %1 von %2 Anzeigen wurden eingefügt, die übrigen sind unverändert.</source>
        <translation>Cancelled: %1 of %2 ads were pasted, the others are unchanged.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eine ausgeschnittene Anzeige liegt nicht mehr in dem Ordner, aus dem sie ausgeschnitten wurde, oder ist inzwischen online. Sie wurde deshalb nur kopiert und bleibt erhalten.</source>
        <translation>An ad you cut is no longer in the folder it was cut from, or has gone online in the meantime. It was therefore only copied, and the original is kept.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ausgeschnittene Anzeigen liegen nicht mehr in dem Ordner, aus dem sie ausgeschnitten wurden, oder sind inzwischen online. Sie wurden deshalb nur kopiert und bleiben erhalten.</source>
        <translation>%1 ads you cut are no longer in the folder they were cut from, or have gone online in the meantime. They were therefore only copied, and the originals are kept.</translation>
    </message>
</context>
<context>
    <name>Community</name>
    <message>
        <location filename="../../community/Community.cpp" line="+100"/>
        <source>Account kann nicht geprüft werden, der Service scheint ein Problem zu haben</source>
        <translation>The account cannot be checked, the service seems to have a problem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Chat ist nicht erreichbar: der Dienst antwortet nicht. Kalvento versucht es später erneut.</source>
        <translation>The chat cannot be reached: the service does not answer. Kalvento tries again later.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anmeldung am Chat wurde abgelehnt: %1</source>
        <translation>The chat refused the sign-in: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Chat-Server ist nicht erreichbar: seine Adresse ist ungültig.</source>
        <translation>The chat server cannot be reached: its address is not valid.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Die Verbindung zum Chat-Server wurde unterbrochen. Kalvento verbindet sich später erneut.</source>
        <translation>The connection to the chat server was lost. Kalvento connects again later.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chat nicht erreichbar</source>
        <translation>Chat not reachable</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Privatchat</source>
        <translation>Private chat</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Der Chat-Server ist nicht erreichbar. Kalvento versucht es später erneut.</source>
        <translation>The chat server cannot be reached. Kalvento tries again later.</translation>
    </message>
</context>
<context>
    <name>CommunityThread</name>
    <message>
        <location filename="../../community/CommunityThread.cpp" line="+17"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1 User momentan Online</source>
        <translation>%1 users online now</translation>
    </message>
</context>
<context>
    <name>CommunityWidget</name>
    <message>
        <location filename="../../community/CommunityWidget.ui" line="+59"/>
        <location filename="../../community/CommunityWidget.cpp" line="+229"/>
        <source>Nachrichten nicht erreichbar</source>
        <translation>Messages could not be reached</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erneut versuchen</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nachricht verfassen...</source>
        <translation>Write a message...</translation>
    </message>
    <message>
        <location filename="../../community/CommunityWidget.cpp" line="-143"/>
        <source>Privatchat, schreib was...</source>
        <translation>Private chat, write something...</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Nachrichten werden erneut geladen...</source>
        <translation>Loading messages again...</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Chat mit %1</source>
        <translation>Chat with %1</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Bevor Du Nachrichten schreibst, klicke auf Einstellungen und wechsle auf den Tab Community. Gib Dir einen richtigen Nicknamen und wähle ggf. ein Profilbild aus</source>
        <translation>Before you write messages, click Settings and switch to the Community tab. Give yourself a real nickname and choose a profile picture if you like</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Die Nachricht konnte nicht gesendet werden, probiere es später noch einmal</source>
        <translation>The message could not be sent, please try again later</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../../widgets/ConfirmDialog.ui" line="+20"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Löschen bestätigen</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sollen die ausgewählten Anzeigen wirklich beendet werden? Diese Aktion kann nicht rückgängig gemacht werden!</source>
        <translation>Do you really want to end the selected ads? This cannot be undone!</translation>
    </message>
    <message>
        <location filename="../../widgets/ConfirmDialog.cpp" line="+52"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fehlerhinweis</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ConversationAdRunner</name>
    <message>
        <location filename="../../adops/ConversationAdRunner.cpp" line="+39"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation>The ad could not be found</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Der Verkauf wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ sich nicht anlegen (%1).</source>
        <translation>The sale was not recorded: the copy of the ad for the sale folder could not be created (%1).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Glückwunsch! Die Anzeige liegt nun im Ordner &quot;Auf Zahlung warten&quot;</source>
        <translation>Congratulations! The ad is now in the folder &quot;Auf Zahlung warten&quot;</translation>
    </message>
</context>
<context>
    <name>ConversationPause</name>
    <message>
        <location filename="../../adops/ConversationPause.cpp" line="+55"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>The ad&apos;s account no longer exists</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden: %2</source>
        <translation>The ad could not be paused on %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden: %2</source>
        <translation>The ad could not be resumed on %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>The ad was paused on %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>The ad was resumed on %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>wurde auf %1 manuell pausiert</source>
        <translation>was paused manually on %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wurde auf %1 manuell fortgesetzt</source>
        <translation>was resumed manually on %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Der neue Stand der Anzeige konnte nicht gespeichert werden: %1</source>
        <translation>The ad&apos;s new state could not be saved: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Anzeige wurde auf %1 pausiert.</source>
        <translation>The ad was paused on %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt.</source>
        <translation>The ad was resumed on %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Anzeige ist auf keiner Plattform pausiert oder aktiv; es wurde nichts fortgesetzt.</source>
        <translation>The ad is not paused or active on any platform; nothing was resumed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige ist auf %1 bereits pausiert.</source>
        <translation>The ad is already paused on %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige ist auf %1 bereits aktiv.</source>
        <translation>The ad is already active on %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf %1 lassen sich Anzeigen nicht pausieren; die Anzeige bleibt dort online.</source>
        <translation>Ads cannot be paused on %1; the ad stays online there.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf %1 lassen sich Anzeigen nicht fortsetzen; dort ändert sich nichts.</source>
        <translation>Ads cannot be resumed on %1; nothing changes there.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anzeige ist weder aktiv noch pausiert; es wurde nichts geändert.</source>
        <translation>The ad is neither active nor paused; nothing was changed.</translation>
    </message>
</context>
<context>
    <name>ConversationPlatform</name>
    <message>
        <location filename="../../messages/ConversationPlatform.cpp" line="+172"/>
        <source>Die Plattform hat die Aktion nicht ausgeführt</source>
        <translation>The platform did not carry out the action</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ausgang unbekannt, das Warten wurde abgebrochen</source>
        <translation>Outcome unknown, the wait was cancelled</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Konversation wird auf der Plattform entfernt...</source>
        <translation>Removing the conversation on the platform...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Konversation wird auf der Plattform blockiert...</source>
        <translation>Blocking the conversation on the platform...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das Warten wurde abgebrochen. Ob die Plattform diese Konversationen schon geändert hat, ist offen; hier blieben sie unverändert, der nächste Abruf der Nachrichten zeigt es. Bitte wiederhole die Aktion nicht ungeprüft:
%1</source>
        <translation>The wait was cancelled. Whether the platform has already changed these conversations is unknown; here they were left unchanged, the next message retrieval will show it. Please do not repeat the action without checking:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nicht bearbeitet wurden:
%1</source>
        <translation>Not processed:
%1</translation>
    </message>
</context>
<context>
    <name>ConversationPopUp</name>
    <message>
        <location filename="../../messages/ConversationPopUp.cpp" line="+193"/>
        <source>Konversation mit %1</source>
        <translation>Conversation with %1</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Bitte eine Nachricht eingeben, so ganz ohne wird das nichts</source>
        <translation>Please enter a message, it won&apos;t work without one</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Antwort konnte nicht gesendet werden: %1</source>
        <translation>The reply could not be sent: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation>The message could not be sent</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden</source>
        <translation>%1 is not a picture; other formats cannot be sent as attachments</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Da steht ja gar nichts drin :)</source>
        <translation>There is nothing in it :)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Notiz konnte nicht gespeichert werden</source>
        <translation>The note could not be saved</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die Konversation ist nicht vorhanden</source>
        <translation>The conversation does not exist</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Blockieren bestätigen</source>
        <translation>Confirm blocking</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?</source>
        <translation>This cannot be undone. Are you sure?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nutzer melden</source>
        <translation>Report user</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?</source>
        <translation>Do you also want to report this user to the platform?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nachricht blockieren</source>
        <translation>Block message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?</source>
        <translation>The message cannot be blocked (%1). Archive it here anyway?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die Konversation ist damit nicht wieder herstellbar, bist Du sicher?</source>
        <translation>Deleting permanently means both in Kalvento and on the platform. The conversation cannot be restored. Are you sure?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Konversation konnte auf der Plattform nicht gelöscht werden, sie wird nur hier gelöscht: %1</source>
        <translation>The conversation could not be deleted on the platform; it is deleted here only: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>Die aktive Nachricht wurde gelöscht</source>
        <translation>The active message was deleted</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Konto dieser Konversation ist nicht mehr vorhanden, das Angebot kann nicht gesendet werden</source>
        <translation>The account of this conversation no longer exists; the offer cannot be sent</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Warte auf Shpock...</source>
        <translation>Waiting for Shpock...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Angebot gesendet</source>
        <translation>Offer sent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dein Angebot wurde gesendet, abwarten...</source>
        <translation>Your offer was sent, please wait...</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Nachrichten PopUp konnte aufgrund eines Fehlers nicht geöffnet werden</source>
        <translation>The message window could not be opened because of an error</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationPopUp.ui" line="+6"/>
        <location filename="../../messages/ConversationPopUp.cpp" line="-285"/>
        <location line="+241"/>
        <source>Konversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Exzellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geht so</source>
        <translation>So-so</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schlecht</source>
        <translation>Poor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ausgewählte Anhänge löschen</source>
        <translation>Remove selected attachments</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anhang</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Als Notiz</source>
        <translation>As note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blockieren</source>
        <translation>Block</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absenden</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../messages/ConversationSidePanel.cpp" line="+432"/>
        <source>Pausieren</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden / Verkauft</source>
        <translation>End / Sold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige bearbeiten</source>
        <translation>Edit ad</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+17"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Aktiv seit</source>
        <translation>Active since</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>01.01.2019</source>
        <translation>01.01.2019</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antwortrate</source>
        <translation>Reply rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen</source>
        <translation>Ads</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Follower</source>
        <translation>Followers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationSidePanel.cpp" line="-192"/>
        <source>Nummer: %1</source>
        <translation>Number: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis: %1</source>
        <translation>Price: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Besucherstand: %1</source>
        <translation>Visitors: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beobachterstand: %1</source>
        <translation>Watchers: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anfragen bisher: %1</source>
        <translation>Enquiries so far: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Letzter Bestand: %1</source>
        <translation>Last stock: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SKU: %1</source>
        <translation>SKU: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Verkäufer: %1</source>
        <translation>Seller: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+20"/>
        <source>Aktiv seit: %1</source>
        <translation>Active since: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Fortsetzen</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>Conversations</name>
    <message>
        <location filename="../../messages/Conversations.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zurück zur Anzeige</source>
        <translation>Back to the ad</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Suchst Du etwas?</source>
        <translation>Looking for something?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Im Text</source>
        <translation>In text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blockliste / Spamfilter</source>
        <translation>Block list / spam filter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archiv anzeigen</source>
        <translation>Show archive</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Exzellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geht so</source>
        <translation>So-so</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schlecht</source>
        <translation>Bad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ausgewählte Anhänge löschen</source>
        <translation>Delete selected attachments</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../messages/ReplyArea.cpp" line="+132"/>
        <source>Anhang</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Als Notiz</source>
        <translation>As note</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Blockieren</source>
        <translation>Block</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absenden</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keine Markierung</source>
        <translation>No marker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../messages/Conversations.cpp" line="+307"/>
        <source>Archivieren</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeige im Browser aufrufen</source>
        <translation>Open ad in browser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Konversation dauerhaft löschen</source>
        <translation>Delete conversation permanently</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Texte neu einlesen</source>
        <translation>Read texts again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker bearbeiten</source>
        <translation>Edit markers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hinweis zur Nachricht...</source>
        <translation>Note on the message...</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/WillhabenConversations.cpp" line="+254"/>
        <source>Konnte die Nachrichteninhalte nicht lesen</source>
        <translation>Could not read the message contents</translation>
    </message>
    <message>
        <location filename="../../messages/Conversations.cpp" line="-208"/>
        <source>150 Nachrichten</source>
        <translation>150 messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>300 Nachrichten</source>
        <translation>300 messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>500 Nachrichten</source>
        <translation>500 messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle anzeigen</source>
        <translation>Show all</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Alle Nachrichten</source>
        <translation>All messages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle unbeantworteten</source>
        <translation>All unanswered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle beantworteten</source>
        <translation>All answered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle ungelesenen</source>
        <translation>All unread</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle markierten</source>
        <translation>All marked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bewertung offen</source>
        <translation>Rating pending</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Markierung</source>
        <translation>Marker</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location line="+121"/>
        <location filename="../../messages/MessageBubbles.cpp" line="+140"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>%1 Uhr</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../messages/MessageBubbles.cpp" line="+2"/>
        <source>Gestern, %1 Uhr</source>
        <translation>Yesterday, %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Alle Konten anzeigen</source>
        <translation>Show all accounts</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationNotes.cpp" line="+50"/>
        <source>Notiz ändern</source>
        <translation>Change note</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../messages/MessageBubbles.cpp" line="+90"/>
        <location filename="../../messages/PaneRenderer.cpp" line="+247"/>
        <location line="+18"/>
        <source>Deine Notiz</source>
        <translation>Your note</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsNotes.cpp" line="+43"/>
        <source>Hinweis zu ausgewählten Nachrichten</source>
        <translation>Hint for selected messages</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dein Hinweis</source>
        <translation>Your hint</translation>
    </message>
    <message>
        <location filename="../../messages/PaneRenderer.cpp" line="+8"/>
        <source>Der Nutzer hat keine Nachricht geschrieben, Du hast aber ein Angebot über %1 EUR erhalten, noch unterstützen wir das nicht, schau daher auf eBay Kleinanzeigen direkt</source>
        <translation>The user wrote no message, but you received an offer of %1 EUR; this is not supported yet, so please look on eBay Kleinanzeigen directly</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Nachrichtenverlauf zu&lt;br/&gt;&lt;small&gt;%1 (Anzeigennummer: %2)&lt;/small&gt;</source>
        <translation>Message history of&lt;br/&gt;&lt;small&gt;%1 (ad number: %2)&lt;/small&gt;</translation>
    </message>
    <message>
        <location line="+478"/>
        <source>Du hast geschrieben</source>
        <translation>You wrote</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du über &quot;%1&quot;</source>
        <translation>You via &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Deal bestätigen!</source>
        <translation>Confirm deal!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deal abbrechen!</source>
        <translation>Cancel deal!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angebot von %1 annehmen</source>
        <translation>Accept offer of %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gegenangebot machen</source>
        <translation>Make a counter-offer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Hinweis:&lt;/b&gt; Deine Kommentare sind öffentlich sichtbar</source>
        <translation>&lt;b&gt;Note:&lt;/b&gt; your comments are publicly visible</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Trackingnummer:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tracking number:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsPane.cpp" line="+176"/>
        <source>&lt;b&gt;Antwort wird gerade gesendet...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Reply is being sent...&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../messages/ReplyArea.cpp" line="+0"/>
        <source>Anhang (%1)</source>
        <translation>Attachment (%1)</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Text aus Vorlage wählen...</source>
        <translation>Choose text from template...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vorlagen bearbeiten</source>
        <translation>Edit templates</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Bilder auswählen</source>
        <translation>Choose pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>All picture formats</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsReply.cpp" line="+95"/>
        <source>%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden</source>
        <translation>%1 is not a picture file; other formats cannot be sent as an attachment</translation>
    </message>
    <message>
        <location filename="../../messages/MessageBubbles.cpp" line="-38"/>
        <source>%1 über %2%3</source>
        <translation>%1 via %2%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du verkaufst %1 für %2,00&amp;euro;</source>
        <translation>You are selling %1 for %2.00&amp;euro;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hast ein Angebot über %1 gemacht</source>
        <translation>made an offer of %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hat Dir ein Angebot über %1 gemacht</source>
        <translation>made you an offer of %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>hast das Angebot über %1 akzeptiert</source>
        <translation>accepted the offer of %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>hat das Angebot über %1; akzeptiert</source>
        <translation>accepted the offer of %1;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hat Dein Angebot über %1 akzeptiert</source>
        <translation>accepted your offer of %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verkauft!</source>
        <translation>Sold!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hast die Verhandlung abgebrochen</source>
        <translation>broke off the negotiation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hat die Verhandlung abgebrochen</source>
        <translation>broke off the negotiation</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Anzeigennummer</source>
        <translation>Ad number</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Du über</source>
        <translation>You via</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Du hast</source>
        <translation>You have</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsActions.cpp" line="+86"/>
        <source>Bei diesen Konversationen konnte die Plattform nicht erreicht werden oder hat abgelehnt; sie wurden nur im Programm geändert:

%1</source>
        <translation>For these conversations the platform could not be reached or refused; they were changed in the program only:

%1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Konversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die Konversation ist damit nicht wieder herstellbar, bist Du sicher?</source>
        <translation>Deleting permanently means both in Kalvento and on the platform. The conversation cannot be restored afterwards, are you sure?</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Blockieren bestätigen</source>
        <translation>Confirm blocking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?</source>
        <translation>This action cannot be undone, are you sure?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nutzer melden</source>
        <translation>Report user</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?</source>
        <translation>Do you also want to report this user to the platform?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?</source>
        <translation>The message cannot be blocked (%1), shall I archive it here anyway?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachricht blockieren</source>
        <translation>Block message</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationOffers.cpp" line="+20"/>
        <source>Shpock hat die Aktion nicht angenommen</source>
        <translation>Shpock did not accept the action</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Verkauft! Du hast den Deal bestätigt</source>
        <translation>Sold! You confirmed the deal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du hast das Angebot über %1 akzeptiert, Dein Partner muss den Deal noch bestätigen</source>
        <translation>You accepted the offer of %1, your partner still has to confirm the deal</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Das Warten wurde abgebrochen. Shpock hat den Schritt vielleicht trotzdem angenommen; der nächste Abruf der Nachrichten zeigt es. Bitte sende ihn nicht ungeprüft noch einmal.</source>
        <translation>The wait was cancelled. Shpock may have taken the step anyway; the next message fetch will show it. Please do not send it again without checking.</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsSend.cpp" line="+18"/>
        <source>Bitte eine Nachricht eingeben, so ganz ohne wird das nichts</source>
        <translation>Please enter a message, it won&apos;t work without one</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mehrfachmarkierung</source>
        <translation>Multiple selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast mehrere Nachrichten markiert. Alle erhalten die identische Antwort. Ist das gewollt?</source>
        <translation>You have selected several messages. All of them get the same reply. Is that intended?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Für diese Konversationen wird gerade noch eine Antwort gesendet, sie erhalten diese nicht:

%1</source>
        <translation>A reply is still being sent for these conversations, they do not get this one:

%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation>The message could not be sent</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationRating.cpp" line="+69"/>
        <source>Die Bewertung wird gesendet...</source>
        <translation>Sending the rating...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Warten wurde abgebrochen. Die Bewertung ist vielleicht trotzdem angekommen; bitte sende sie nicht ungeprüft noch einmal.</source>
        <translation>The wait was cancelled. The rating may have arrived anyway; please do not send it again without checking.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Konversation ist nicht vorhanden</source>
        <translation>The conversation does not exist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Konto dieser Konversation ist nicht mehr vorhanden, die Bewertung kann nicht gesendet werden</source>
        <translation>The account of this conversation no longer exists, the rating cannot be sent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deine Bewertung wurde erfolgreich gesendet</source>
        <translation>Your rating was sent successfully</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Deine Bewertung konnte nicht gesendet werden, wurde ggf. schon bewertet? (Fehler: %1 %2)</source>
        <translation>Your rating could not be sent, maybe it was rated already? (Error: %1 %2)</translation>
    </message>
    <message>
        <location filename="../../messages/ReplyArea.cpp" line="+8"/>
        <source>Die Druckdatei konnte nicht geschrieben werden: %1</source>
        <translation>The print file could not be written: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kein Ordner &quot;pdf&quot;</source>
        <translation>no folder &quot;pdf&quot;</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsTools.cpp" line="+111"/>
        <source>Die Nachrichtentexte werden mit dem nächsten Sync neu eingelesen</source>
        <translation>The message texts will be read again at the next sync</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsOffers.cpp" line="+33"/>
        <source>Warte auf Shpock...</source>
        <translation>Waiting for Shpock...</translation>
    </message>
</context>
<context>
    <name>CountryList</name>
    <message>
        <location filename="../../accounts/CountryList.cpp" line="+13"/>
        <location line="+208"/>
        <source>Deutschland</source>
        <translation>Germany</translation>
    </message>
    <message>
        <location line="-207"/>
        <location line="+206"/>
        <source>Österreich</source>
        <translation>Austria</translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+218"/>
        <source>Schweiz</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ägypten</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Albanien</source>
        <translation>Albania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Algerien</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antigua und Barbuda</source>
        <translation>Antigua and Barbuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Äquatorialguinea</source>
        <translation>Equatorial Guinea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argentinien</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenien</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aserbaidschan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Äthiopien</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australien</source>
        <translation>Australia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bangladesch</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belgien</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolivien</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bosnien und Herzegowina</source>
        <translation>Bosnia and Herzegovina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Botsuana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brasilien</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarien</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dänemark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominikanische Republik</source>
        <translation>Dominican Republic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dschibuti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elfenbeinküste</source>
        <translation>Ivory Coast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estland</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Færøyene</source>
        <translation>Faroe Islands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fidschi</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finnland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+168"/>
        <source>Frankreich</source>
        <translation>France</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>Gabun</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Georgien</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Griechenland</source>
        <translation>Greece</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grønland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Großbritannien</source>
        <translation>Great Britain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indien</source>
        <translation>India</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indonesien</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irak</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Island</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+142"/>
        <source>Italien</source>
        <translation>Italy</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Jamaika</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jordanien</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kambodscha</source>
        <translation>Cambodia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kamerun</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kanada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kap Verde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kasachstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Katar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kenia</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kirgistan</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kolumbien</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Komoren</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kongo, Demokratische Republik</source>
        <translation>Congo, Democratic Republic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kongo, Republik</source>
        <translation>Congo, Republic</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+125"/>
        <source>Kroatien</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Kuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettland</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libanon</source>
        <translation>Lebanon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libyen</source>
        <translation>Libya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Litauen</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luxemburg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Madagaskar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malediven</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marokko</source>
        <translation>Morocco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marshallinseln</source>
        <translation>Marshall Islands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mauretanien</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mazedonien</source>
        <translation>Macedonia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mexiko</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mikronesien</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moldawien</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongolei</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mosambik</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neuseeland</source>
        <translation>New Zealand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+93"/>
        <source>Niederlande</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordkorea</source>
        <translation>North Korea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegen</source>
        <translation>Norway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palästinensische Gebiete</source>
        <translation>Palestinian Territories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Papua-Neuguinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippinen</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+80"/>
        <source>Polen</source>
        <translation>Poland</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rumänien</source>
        <translation>Romania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russland</source>
        <translation>Russia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahara</source>
        <translation>Western Sahara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salomonen</source>
        <translation>Solomon Islands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>São Tomé und Príncipe</source>
        <translation>São Tomé and Príncipe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saudi-Arabien</source>
        <translation>Saudi Arabia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schweden</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+68"/>
        <source>Serbien</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Seychellen</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Singapur</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Slowakei</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+51"/>
        <source>Slowenien</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Spanien</source>
        <translation>Spain</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Kitts und Nevis</source>
        <translation>St Kitts and Nevis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Lucia</source>
        <translation>St Lucia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Vincent und die Grenadinen</source>
        <translation>St Vincent and the Grenadines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Südafrika</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Südkorea</source>
        <translation>South Korea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swasiland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syrien</source>
        <translation>Syria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tadschikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tansania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timor-Leste</source>
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trinidad und Tobago</source>
        <translation>Trinidad and Tobago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tschad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Tschechien</source>
        <translation>Czech Republic</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Tunesien</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Türkei</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turks- und Caicosinseln</source>
        <translation>Turks and Caicos Islands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Ungarn</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vatikanstadt</source>
        <translation>Vatican City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vereinigte Arabische Emirate</source>
        <translation>United Arab Emirates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weißrussland</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zentralafrikanische Republik</source>
        <translation>Central African Republic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zypern</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Sonstige</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../../io/CsvImport.ui" line="+6"/>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wähle eine Datei aus...</source>
        <translation>Choose a file...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datei auswählen...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>oder gib eine URL zu einem Export im CSV Format ein</source>
        <translation>or enter the URL of an export in CSV format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL einlesen</source>
        <translation>Read URL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sollen die Anzeigen einem Konto zugeordnet werden?</source>
        <translation>Should the ads be assigned to an account?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wie soll importiert werden?</source>
        <translation>How should the import work?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Updatefeld</source>
        <translation>Update field</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Eingeschlossen durch</source>
        <translation>Enclosed by</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Zeile hat Spalten</source>
        <translation>1st row has columns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML entfernen</source>
        <translation>Remove HTML</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zu importierende Spalten zuweisen</source>
        <translation>Assign the columns to import</translation>
    </message>
    <message>
        <location filename="../../io/CsvColumns.cpp" line="+34"/>
        <source>id - Interne Datenbank ID (nur aktualisierend)</source>
        <translation>id - internal database ID (updates only)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>canextend - Internes Verlängerungsfeld</source>
        <translation>canextend - internal extension field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account - Konto ID eBay Kleinanzeigen</source>
        <translation>account - account ID eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_marktde - Konto ID markt.de</source>
        <translation>account_marktde - account ID markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_kalaydo - Konto ID kalaydo</source>
        <translation>account_kalaydo - account ID kalaydo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_quoka - Konto ID Quoka</source>
        <translation>account_quoka - account ID Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktdecatid - Kategoriennummer markt.de</source>
        <translation>marktdecatid - category number markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydocatid - Kategoriennummer kalaydo</source>
        <translation>kalaydocatid - category number kalaydo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quokacatid - Kategoriennummer Quoka</source>
        <translation>quokacatid - category number Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>categoryid - Kategoriennummer eBay Kleinanzeigen</source>
        <translation>categoryid - category number eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktdecatattr - Attribute markt.de</source>
        <translation>marktdecatattr - attributes markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydocatattr - Attribute kalaydo</source>
        <translation>kalaydocatattr - attributes kalaydo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quokacatattr - Attribute Quoka</source>
        <translation>quokacatattr - attributes Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attribute - Attribute eBay Kleinanzeigen</source>
        <translation>attribute - attributes eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktde_active - Plattform markt.de aktiv</source>
        <translation>marktde_active - platform markt.de active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydo_active - Plattform kalaydo aktiv</source>
        <translation>kalaydo_active - platform kalaydo active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quoka_active - Plattform Quoka aktiv</source>
        <translation>quoka_active - platform Quoka active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ebay_active - Plattform eBay Kleinanzeigen aktiv</source>
        <translation>ebay_active - platform eBay Kleinanzeigen active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title - Anzeigentitel</source>
        <translation>title - ad title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>price - Preis (Ganzzahl)</source>
        <translation>price - price (whole number)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sku - Eigene Artikelnummer (wird nicht übertragen)</source>
        <translation>sku - own article number (not transmitted)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adtype - Anzeigentyp (0=Angebot, 1=Gesuch)</source>
        <translation>adtype - ad type (0=offer, 1=wanted)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pricetype - Preistyp (0=Fest, 1=VB, 2=Verschenken)</source>
        <translation>pricetype - price type (0=fixed, 1=negotiable, 2=free)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>postalcode - Standort/Postleitzahl</source>
        <translation>postalcode - location/postal code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>street - Standort/Strasse</source>
        <translation>street - location/street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>myname - Kontakt-Name</source>
        <translation>myname - contact name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>myphone - Kontakt-Telefon</source>
        <translation>myphone - contact phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>desc - Beschreibung</source>
        <translation>desc - description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marker - Farbliche Markierung</source>
        <translation>marker - colour marker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planning - Startzeitplanung (yyyy-MM-dd HH:mm:ss)</source>
        <translation>planning - planned start (yyyy-MM-dd HH:mm:ss)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>notes - Interne Notizen</source>
        <translation>notes - internal notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Externe ID - In Verbindung mit Schnittstellen</source>
        <translation>External ID - in connection with interfaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disableextend - Anzeige nicht autom. verlängern = 1</source>
        <translation>disableextend - do not extend the ad automatically = 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quantity - Verfügbare Menge</source>
        <translation>quantity - available quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>currency - Währung (shpock)</source>
        <translation>currency - currency (shpock)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>facebookcategory - Kategorienbezeichnung Facebook</source>
        <translation>facebookcategory - category name Facebook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>autoresponder - Text für automatische Antwort</source>
        <translation>autoresponder - text of the automatic reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shopurl - Vollständige URL zum Angebot</source>
        <translation>shopurl - full URL of the offer</translation>
    </message>
    <message>
        <location filename="../../io/CsvImport.cpp" line="+68"/>
        <source>Wähle bitte eine Datei aus</source>
        <translation>Please choose a file</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Alle als neue Anzeige anlegen</source>
        <translation>Create all as new ads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen aktualisieren, nichts neu anlegen</source>
        <translation>Update ads, create nothing new</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen aktualisieren, neue anlegen</source>
        <translation>Update ads, create new ones</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Ohne Kontenzuordnung</source>
        <translation>No account assignment</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Gespeicherte Einstellungen</source>
        <translation>Saved settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sollen die zuletzt verwendeten Einstellungen zu dieser Datei geladen werden?</source>
        <translation>Load the settings last used for this file?</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>CSV Datei laden</source>
        <translation>Load CSV file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV oder Text Datei</source>
        <translation>CSV or text file</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Datei konnte nicht gefunden werden</source>
        <translation>File could not be found</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei konnte nicht geöffnet werden</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Gleichnamige Felder</source>
        <translation>Fields of the same name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sollen gleichnamige Felder automatisch zugewiesen werden?</source>
        <translation>Assign fields of the same name automatically?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ohne Kopf</source>
        <translation>no header</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Diese Zelle hat keine Spalte in der Kopfzeile und wird nicht importiert</source>
        <translation>This cell has no column in the header row and is not imported</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>- Keine Zuweisung -</source>
        <translation>- No assignment -</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Die Datei wird geladen...</source>
        <translation>Loading the file...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die angegebene URL scheint nicht gültig zu sein</source>
        <translation>The URL given does not seem to be valid</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>%1 Bild(er) wurden nicht geladen, weil der Download abgebrochen wurde; die Bildfelder dieser Anzeigen behalten ihre Adressen.</source>
        <translation>%1 picture(s) were not loaded because the download was cancelled; the picture fields of these ads keep their addresses.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Statusänderungen werden an die Plattformen gesendet...</source>
        <translation>The state changes are being sent to the platforms...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Keine Textdatei</source>
        <translation>Not a text file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeichenkodierung: %1</source>
        <translation>Encoding: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei ist keine Textdatei im CSV-Format und kann nicht importiert werden.</source>
        <translation>The file is not a text file in CSV format and cannot be imported.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei enthält keine Datenzeile, es gibt nichts zu importieren.</source>
        <translation>The file holds no data row, there is nothing to import.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Es wurde keine Spalte zugewiesen. Bitte weise mindestens einer Spalte ein Feld zu.</source>
        <translation>No column was assigned. Please assign a field to at least one column.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>1 Anzeige angelegt, %1 aktualisiert, %2 übersprungen</source>
        <translation>1 ad created, %1 updated, %2 skipped</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Anzeigen angelegt, %2 aktualisiert, %3 übersprungen</source>
        <translation>%1 ads created, %2 updated, %3 skipped</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Es wurde kein Konto zugewiesen, außerdem ist auch kein Feld als Konto gemappt. Vorlagen müssen ein Konto beinhalten</source>
        <translation>No account was assigned, and no field is mapped as the account either. Templates must contain an account</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Importfehler</source>
        <translation>Import error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beim Import sind Fehler aufgetreten, aktuell in der Zeile %1 (%2), soll ich abbrechen?</source>
        <translation>Errors occurred during the import, currently in row %1 (%2). Should I stop?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Es wurden %1 Anzeige(n) importiert, %2 aktualisiert und %3 geplant</source>
        <translation>%1 ad(s) imported, %2 updated and %3 planned</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import abgeschlossen</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <location filename="../../io/CsvImportRun.cpp" line="+470"/>
        <source>Schwerer Fehler! Die Spaltenanzahl der Zeile %1 stimmen nicht mit der Kopfzeile überein.</source>
        <translation>Serious error! The number of columns of row %1 does not match the header row.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spalten Zeile: %1, Zugriffsversuch auf Spalte: %2, Spalten Kopf: %3</source>
        <translation>Columns of the row: %1, column accessed: %2, columns of the header: %3</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Das zu aktualisierende Feld wurde nicht gefunden</source>
        <translation>The field to update was not found</translation>
    </message>
    <message>
        <location filename="../../io/ImportPictures.cpp" line="+74"/>
        <source>Download . </source>
        <translation>Download . </translation>
    </message>
    <message>
        <location filename="../../io/StateCommands.cpp" line="+129"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>The account of the ad no longer exists</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehlende Plattform</source>
        <translation>Missing platform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform %1 wird derzeit nicht unterstützt</source>
        <translation>The platform %1 is not supported at the moment</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Die Anzeige konnte nicht auf %1 pausiert werden</source>
        <translation>The ad could not be paused on %1</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Das Konto der Anzeige gehört nicht zur Plattform %1</source>
        <translation>The account of the ad does not belong to the platform %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Anzeige hat nicht den richtigen Status</source>
        <translation>The ad does not have the right status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Status der Anzeige konnte nicht auf %1 geändert werden</source>
        <translation>The status of the ad could not be changed on %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>The ad was paused on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation>On %1 the ad could not be paused</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 pausiert wurde, ist unbekannt</source>
        <translation>Whether the ad was paused on %1 is unknown</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>The ad was resumed on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte nicht auf %1 fortgesetzt werden</source>
        <translation>The ad could not be resumed on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation>On %1 the ad could not be resumed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 fortgesetzt wurde, ist unbekannt</source>
        <translation>Whether the ad was resumed on %1 is unknown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>The ad was ended on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte nicht auf %1 beendet werden</source>
        <translation>The ad could not be ended on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation>On %1 the ad could not be ended</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 beendet wurde, ist unbekannt</source>
        <translation>Whether the ad was ended on %1 is unknown</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nicht gesendet, der Import wurde abgebrochen</source>
        <translation>not sent, the import was cancelled</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Die Plattform hat keinen Grund genannt</source>
        <translation>The platform gave no reason</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Bei %n Statusänderung(en) ist unbekannt, ob die Plattform sie ausgeführt hat; der nächste Abgleich der Anzeigen zeigt es:</source>
        <translation>
            <numerusform>For %n state change it is unknown whether the platform carried it out; the next synchronisation of the ads will show it:</numerusform>
            <numerusform>For %n state changes it is unknown whether the platform carried them out; the next synchronisation of the ads will show it:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Abgebrochen: %n weitere Statusänderung(en) wurden nicht gesendet und bleiben vorgemerkt.</source>
        <translation>
            <numerusform>Cancelled: %n more state change was not sent and stays queued.</numerusform>
            <numerusform>Cancelled: %n more state changes were not sent and stay queued.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <location filename="../DatabaseConnectDialog.ui" line="+6"/>
        <source>Keine Verbindung zur Datenbank</source>
        <translation>No connection to the database</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>MySQL-Datenbank verwenden (ausgeschaltet: die lokale Datenbank dieses Rechners)</source>
        <translation>Use the MySQL database (off: this computer&apos;s local database)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../DatabaseConnectDialog.cpp" line="+40"/>
        <source>Erneut versuchen</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Datenbankserver %1 (Port %2) ist nicht erreichbar oder antwortet nicht. Prüfe, ob der Server läuft und dieser Rechner ihn im Netz erreicht, und versuche es erneut.</source>
        <translation>The database server %1 (port %2) cannot be reached or does not answer. Check that the server is running and that this computer reaches it over the network, and try again.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Daten auf dem Server bleiben, wie sie sind. Du kannst unten die Verbindung ändern oder MySQL ausschalten und mit der lokalen Datenbank dieses Rechners starten.</source>
        <translation>The data on the server stay as they are. Below you can change the connection, or switch MySQL off and start with this computer&apos;s local database.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die MySQL-Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>The MySQL settings could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>DbErrorText</name>
    <message>
        <location filename="../../db/DbErrorText.cpp" line="+55"/>
        <source>Die Datenbank oder der Datenträger ist voll.</source>
        <translation>The database or the drive is full.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datenbankdatei ist beschädigt.</source>
        <translation>The database file is damaged.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datenbank ist schreibgeschützt; es kann nichts gespeichert werden.</source>
        <translation>The database is read-only; nothing can be saved.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beim Lesen oder Schreiben der Datenbankdatei meldete der Datenträger einen Fehler.</source>
        <translation>The drive reported an error while the database file was read or written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Daten waren von einer anderen Änderung gesperrt.</source>
        <translation>The data were locked by another change.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Verbindung zum Datenbankserver ist abgebrochen oder kam nicht zustande.</source>
        <translation>The connection to the database server broke off or could not be made.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Datenbankserver hat die Anmeldung abgelehnt.</source>
        <translation>The database server refused the log-in.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Datenbank fehlt eine Tabelle oder Spalte, die Kalvento braucht.</source>
        <translation>The database lacks a table or column that Kalvento needs.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>Meldung der Datenbank: %1</source>
        <translation>Database message: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Datenbankserver %1 ist nicht erreichbar.</source>
        <translation>The database server %1 cannot be reached.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Verbindung zum Datenbankserver ist während der Änderung abgebrochen. Nichts davon wurde gespeichert; der Stand in der Datenbank ist der vor der Änderung.</source>
        <translation>The connection to the database server broke off during the change. None of it was saved; the database holds what it held before the change.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Verbindung zum Datenbankserver ist abgebrochen, bevor er die Änderung bestätigt hat. Sie wurde nicht noch einmal gesendet, damit nichts doppelt gespeichert wird; ob sie gespeichert wurde, ist unbekannt.</source>
        <translation>The connection to the database server broke off before it confirmed the change. It was not sent again, so that nothing is stored twice; whether it was stored is unknown.</translation>
    </message>
</context>
<context>
    <name>Dbfunc</name>
    <message>
        <location filename="../../db/DbfuncMaintenance.cpp" line="+36"/>
        <location line="+12"/>
        <location line="+52"/>
        <source>Die Datenbank konnte nicht aufgeräumt werden</source>
        <translation>The database could not be cleaned up</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Der Vorgang wurde erfolgreich abgeschlossen</source>
        <translation>The operation completed successfully</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datenbank wurde erfolgreich aufgeräumt, vorherige Größe: %1, danach %2</source>
        <translation>The database was cleaned up successfully, size before: %1, after: %2</translation>
    </message>
    <message>
        <location filename="../../db/DbfuncWorkstations.cpp" line="+38"/>
        <location line="+26"/>
        <source>Anzeige wurde zur Neueinlesung gelöscht (%1,%2)</source>
        <translation>Ad was deleted to be read in again (%1,%2)</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+19"/>
        <source>Gelöscht</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <location filename="../../db/DbSchema.cpp" line="+297"/>
        <source>Die Datenbank-Trigger konnten nicht angelegt werden, weil dem MySQL-Benutzer das Recht TRIGGER fehlt. Zähler, Aktualisierungsmarken und veröffentlichte Kopien der Anzeigen werden dann nicht automatisch nachgeführt. Bitte gib dem Benutzer das Recht TRIGGER für diese Datenbank und starte das Programm neu.</source>
        <translation>The database triggers could not be created because the MySQL user lacks the TRIGGER privilege. Counters, update marks and published copies of the ads are then not kept up to date automatically. Please grant the user the TRIGGER privilege for this database and restart the program.</translation>
    </message>
    <message>
        <location filename="../../db/DbfuncExport.cpp" line="+251"/>
        <location line="+7"/>
        <location line="+55"/>
        <source>%1 kann nicht erstellt werden, Fehler %2</source>
        <translation>%1 cannot be created, error %2</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>kein vollständiger Pfad</source>
        <translation>not a full path</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Export wurde abgebrochen</source>
        <translation>The export was cancelled</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Daten konnten nicht vollständig aus der Datenbank gelesen werden, der Export wurde abgebrochen: %1</source>
        <translation>The data could not be read completely from the database, the export was cancelled: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Ob die Anzeigen bei %1 angekommen sind, ist unbekannt: die Sendung blieb ohne Antwort oder wurde abgebrochen. Bitte beim Empfänger prüfen, bevor sie noch einmal gesendet werden.</source>
        <translation>Whether the ads arrived at %1 is unknown: the transfer got no answer or was cancelled. Please check with the recipient before sending them again.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeigen konnten nicht an %1 gesendet werden</source>
        <translation>The ads could not be sent to %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Es wurden %n Nachricht(en) erfolgreich exportiert</source>
        <translation>
            <numerusform>%n message was exported successfully</numerusform>
            <numerusform>%n messages were exported successfully</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Es wurden %n Anzeige(n) erfolgreich exportiert</source>
        <translation>
            <numerusform>%n ad was exported successfully</numerusform>
            <numerusform>%n ads were exported successfully</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../db/DbUpgrade.cpp" line="+43"/>
        <source>Wenn Du Gewerblich bist, ändere in den Einstellungen bei Quoka Konten die Nutzungsart auf Gewerblich!</source>
        <translation>If you are a commercial seller, change the type of use to commercial in the settings of your Quoka accounts!</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>Die gespeicherte Datenbankversion „%1“ ist unlesbar. Die Datenbank wurde deshalb nicht aktualisiert; bitte wende Dich an den Support.</source>
        <translation>The stored database version &quot;%1&quot; cannot be read. The database was therefore not upgraded; please contact support.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen: %2
Sie wird beim nächsten Start wiederholt.</source>
        <translation>Upgrading the database to version %1 failed: %2
It will be tried again at the next start.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Datenbank wurde von einer neueren Kalvento-Version geschrieben (Datenbankversion %1, dieses Programm kennt bis Version %2). Damit nichts verloren geht, öffnet Kalvento sie nicht und ändert nichts daran. Bitte installiere die neueste Kalvento-Version.</source>
        <translation>The database was written by a newer version of Kalvento (database version %1, this program knows up to version %2). So that nothing is lost, Kalvento does not open it and changes nothing in it. Please install the latest version of Kalvento.</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlLookups.cpp" line="+172"/>
        <source> - Feldname nicht erkannt</source>
        <translation> - field name not recognised</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../../db/Dbfunc.cpp" line="+494"/>
        <source>Es ist schon eine Änderung in Arbeit.</source>
        <translation>A change is already in progress.</translation>
    </message>
    <message>
        <location filename="../../db/DbfuncStartup.cpp" line="+135"/>
        <source>Die Datenbankdatei %1 ist leer (0 Byte): die gespeicherten Daten fehlen, etwa nach einem Absturz oder auf einem vollen Datenträger.</source>
        <translation>The database file %1 is empty (0 bytes): the stored data are missing, for example after a crash or on a full drive.</translation>
    </message>
</context>
<context>
    <name>DeleteAction</name>
    <message>
        <location filename="../../adops/DeleteAction.cpp" line="+113"/>
        <source>Planung löschen bestätigen</source>
        <translation>Confirm deleting the schedule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und die Planung gelöscht. Soll ich das machen?</source>
        <translation>The ads will be moved back to their original folders and the schedule deleted. Shall I do that?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Inserieren abbrechen</source>
        <translation>Cancel listing</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und nicht inseriert. Soll ich das machen?</source>
        <translation>The ads will be moved back to their original folders and not published. Shall I do that?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen bestätigen</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sollen die ausgewählten Anzeigen wirklich endgültig gelöscht werden?</source>
        <translation>Do you really want to delete the selected ads for good?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Planung aufheben</source>
        <translation>Cancel planning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen...</source>
        <translation>Deleting...</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abgebrochen: %1 von %2 Anzeigen wurden bearbeitet, die übrigen sind unverändert.</source>
        <translation>Cancelled: %1 of %2 ads were processed; the others are unchanged.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es wurden nur %1 von %2 Anzeigen bearbeitet, die übrigen sind unverändert. %3</source>
        <translation>Only %1 of %2 ads were processed; the others are unchanged. %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bei einer Anzeige ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den Vorlagenhauptordner verschoben</source>
        <translation>The original folder of one ad no longer exists; it was moved to the main templates folder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bei %1 Anzeigen ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den Vorlagenhauptordner verschoben</source>
        <translation>The original folder of %1 ads no longer exists; they were moved to the main templates folder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eine Anzeige wird gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden</source>
        <translation>One ad is being published right now; publishing can no longer be cancelled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Anzeigen werden gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden</source>
        <translation>%1 ads are being published right now; publishing can no longer be cancelled</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die Anzeigen werden aus der Datenbank entfernt, aktive und reservierte Anzeigen werden beim nächsten Sync neu eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, fortfahren?</source>
        <translation>The ads will be removed from the database; active and reserved ads are read in again at the next sync. This cannot be undone. Continue?</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Eine Anzeige ist nur auf Quoka oder kalaydo online und wurde nicht entfernt, da sie beim nächsten Sync nicht vollständig neu eingelesen wird</source>
        <translation>One ad is online only on Quoka or kalaydo and was not removed, because it would not be read in completely at the next sync</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Anzeigen sind nur auf Quoka oder kalaydo online und wurden nicht entfernt, da sie beim nächsten Sync nicht vollständig neu eingelesen werden</source>
        <translation>%1 ads are online only on Quoka or kalaydo and were not removed, because they would not be read in completely at the next sync</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Nachrichten werden aus der Datenbank entfernt und ggf. beim nächsten Sync neu eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, fortfahren?</source>
        <translation>The messages will be removed from the database and may be read in again at the next sync. This cannot be undone. Continue?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Unterhaltung konnte nicht aus der Datenbank entfernt werden.</source>
        <translation>The conversation could not be removed from the database.</translation>
    </message>
</context>
<context>
    <name>Ebay</name>
    <message>
        <location filename="../../shops/Ebay.cpp" line="+37"/>
        <source>Einlesen der eBay-Schnittstelle</source>
        <translation>Import from the eBay interface</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Die Anzahl der eBay-Seiten konnte nicht gelesen werden: %1</source>
        <translation>The number of eBay pages could not be read: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>eBay: %1 von %2 Seiten</source>
        <translation>eBay: %1 of %2 pages</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>eBay Schnittstelle</source>
        <translation>eBay interface</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eBay Schnittstelle %1</source>
        <translation>eBay interface %1</translation>
    </message>
    <message>
        <location filename="../../shops/EbayListingImport.cpp" line="+105"/>
        <source>Alle Artikel</source>
        <translation>All items</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Der Artikel wurde neu eingelesen</source>
        <translation>The item was imported</translation>
    </message>
    <message>
        <location filename="../../shops/EbayRemovals.cpp" line="+35"/>
        <source>Die verkauften eBay-Artikel konnten nicht gelesen werden: %1</source>
        <translation>The sold eBay items could not be read: %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Der eBay-Artikel %1 fehlt in der Angebotsliste, eBay hat sein Ende aber nicht bestätigt (%2); die Anzeige bleibt, wie sie ist.</source>
        <translation>The eBay item %1 is missing from the listing, but eBay did not confirm that it ended (%2); the ad stays as it is.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Suche nach gelöschten Artikeln (%1/%2)</source>
        <translation>Searching for deleted items (%1/%2)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ist nicht mehr bei eBay aktiv und wurde gelöscht</source>
        <translation>is no longer active on eBay and was deleted</translation>
    </message>
</context>
<context>
    <name>EbayKlReplies</name>
    <message>
        <location filename="../../platforms/ebaykl/EbayKlReplies.cpp" line="+89"/>
        <location line="+20"/>
        <source>eBay Kleinanzeigen hat eine leere Antwort geschickt</source>
        <translation>eBay Kleinanzeigen sent an empty reply</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>eBay Kleinanzeigen hat eine Webseite statt einer Antwort geschickt</source>
        <translation>eBay Kleinanzeigen sent a web page instead of a reply</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.</source>
        <translation>The login details cannot be checked right now, please try again later.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Antwort von eBay Kleinanzeigen enthält keine Kontodaten</source>
        <translation>The reply from eBay Kleinanzeigen contains no account details</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Gewerblich</source>
        <translation>Commercial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Privat</source>
        <translation>Private</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Privater Anbieter</source>
        <translation>Private seller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gewerblicher Anbieter</source>
        <translation>Commercial seller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anbietertyp unbekannt</source>
        <translation>Seller type unknown</translation>
    </message>
</context>
<context>
    <name>EbayKl_Ads</name>
    <message>
        <location filename="../../workers/adsync/EbayKl_Ads.cpp" line="+46"/>
        <source>Anzeigenabgleich</source>
        <translation>Ad synchronisation</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Die Anzeige wurde auf %1 verlängert</source>
        <translation>The ad was extended on %1</translation>
    </message>
    <message>
        <location filename="../../workers/adsync/EbayKlAdRefresh.cpp" line="+68"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="+67"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+74"/>
        <source>Anzeigen erfolgreich aktualisiert</source>
        <translation>Ads updated successfully</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="+50"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+8"/>
        <source>Datenbankfehler bei %1</source>
        <translation>Database error at %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="-13"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+7"/>
        <source>Aktualisiere Anzeigen von %1</source>
        <translation>Updating ads from %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>(Zugang ungültig)</source>
        <translation>(login invalid)</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="+191"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+150"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+109"/>
        <source>Neue Anzeige eingelesen</source>
        <translation>New ad read in</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preistyp</source>
        <translation>Price type</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Änderungen von eBay Kl. übernommen</source>
        <translation>Changes taken over from eBay Kl.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+50"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-81"/>
        <location line="+80"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-1"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+66"/>
        <source>Aktualisiere Anzeige %1</source>
        <translation>Updating ad %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-5"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-7"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="-1"/>
        <source>Die Anzeige wurde neu eingelesen</source>
        <translation>The ad was read in again</translation>
    </message>
    <message>
        <location filename="../../workers/adsync/EbayKlStatsRefresh.cpp" line="+32"/>
        <source>Stats erfolgreich aktualisiert</source>
        <translation>Statistics updated successfully</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Neues im Kalvento</source>
        <translation>News in Kalvento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es gibt mehrere Neuigkeiten zu Deinen Anzeigen!</source>
        <translation>There is news about several of your ads!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Aktualisiere Statistik von %1</source>
        <translation>Updating statistics from %1</translation>
    </message>
    <message numerus="yes">
        <location line="+78"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf eBay Kleinanzeigen</source>
        <translation>
            <numerusform>The ad has %n new visitor on eBay Kleinanzeigen</numerusform>
            <numerusform>The ad has %n new visitors on eBay Kleinanzeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf eBay Kleinanzeigen</source>
        <translation>
            <numerusform>The ad has %n new watcher on eBay Kleinanzeigen</numerusform>
            <numerusform>The ad has %n new watchers on eBay Kleinanzeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Die Anzeige hat %n Beobachter weniger auf eBay Kleinanzeigen</source>
        <translation>
            <numerusform>The ad has %n fewer watcher on eBay Kleinanzeigen</numerusform>
            <numerusform>The ad has %n fewer watchers on eBay Kleinanzeigen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-81"/>
        <source>Die Anzeige wurde auf markt.de verlängert</source>
        <translation>The ad was extended on markt.de</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf markt.de</source>
        <translation>
            <numerusform>The ad has %n new visitor on markt.de</numerusform>
            <numerusform>The ad has %n new visitors on markt.de</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="+7"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-116"/>
        <source>Anzeigen von %1 wurden aktualisiert</source>
        <translation>Ads from %1 were updated</translation>
    </message>
    <message>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+17"/>
        <source>Die Anzeige wurde auf Quoka verlängert</source>
        <translation>The ad was extended on Quoka</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf Quoka</source>
        <translation>
            <numerusform>The ad has %n new visitor on Quoka</numerusform>
            <numerusform>The ad has %n new visitors on Quoka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf Quoka</source>
        <translation>
            <numerusform>The ad has %n new watcher on Quoka</numerusform>
            <numerusform>The ad has %n new watchers on Quoka</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EbayKl_Lister</name>
    <message>
        <location filename="../../workers/publishing/EbayKl_Lister.cpp" line="+33"/>
        <source>Veröffentlichen der Anzeigen</source>
        <translation>Publishing of ads</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Anzeige wird gerade bearbeitet</source>
        <translation>Ad is being edited right now</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Veröffentlichung unterbrochen: für diese Anzeige ist keine Vormerkung mehr da (Datenbank zurückgespielt, Datenverzeichnis ersetzt oder Vormerkung beschädigt), daher kann nicht geprüft werden, ob sie auf %1 schon online ist. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Publishing interrupted: this ad&apos;s publication record is gone (database restored, data folder replaced or record damaged), so it cannot be checked whether it is already online on %1. Check it there, then release the ad with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>%1 – Die Anzeige ist vielleicht trotzdem online. Das wird geprüft; gesendet wird sie erst wieder, wenn sie dort fehlt.</source>
        <translation>%1 – The ad may be online all the same. This is being checked; it will only be sent again if it is missing there.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKlPublisher.cpp" line="+155"/>
        <source>Versandangabe fehlt, Anzeige bearbeiten, eBay Kl. und Merkmal auswählen</source>
        <translation>Shipping details missing: edit the ad, open eBay Kl. and choose the attribute</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das eBay Kl. Konto ist deaktiviert. Prüfe in den Einstellungen den Status des Kontos.</source>
        <translation>The eBay Kl. account is deactivated. Check the status of the account in the settings.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du besitzt ein gewerbliches Konto und hast kein Impressum hinterlegt. Gehe bitte in die Einstellungen, bearbeite Dein Konto und füge ein Impressum hinzu.</source>
        <translation>You have a commercial account and have not entered a legal notice. Please go to the settings, edit your account and add a legal notice.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Du hast keine Kategorie ausgewählt. Bitte korrigiere Deine Eingabe</source>
        <translation>You have not chosen a category. Please correct your entry</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+168"/>
        <location line="+25"/>
        <source>eBay Kl: %1</source>
        <translation>eBay Kl: %1</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/TwinGuard.cpp" line="+71"/>
        <source>Die Anzeige ist bereits mit identischem Titel und Preis online</source>
        <translation>The ad is already online with the same title and price</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es konnte nicht gelesen werden, ob eine Anzeige mit identischem Titel und Preis online ist oder noch geprüft wird (%1); die Anzeige wird deshalb nicht inseriert. Probiere es später erneut.</source>
        <translation>Could not read whether an ad with the same title and price is online or still being checked (%1), so this ad is not posted. Please try again later.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKlPublisher.cpp" line="-56"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+248"/>
        <location filename="../../workers/publishing/QueuedStateChanges.cpp" line="+206"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>The account of the ad no longer exists</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>eBay Kl: </source>
        <translation>eBay Kl: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>wurde auf eBay Kleinanzeigen aktualisiert (AnzNr: %1)</source>
        <translation>was updated on eBay Kleinanzeigen (ad no.: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige konnte nicht aktualisiert werden, irgendwas ging schief</source>
        <translation>Ad could not be updated, something went wrong</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+25"/>
        <source>Anzeige konnte nicht inseriert werden, irgendwas ging schief</source>
        <translation>Ad could not be published, something went wrong</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>wurde auf eBay Kleinanzeigen inseriert (AnzNr: %1)</source>
        <translation>was published on eBay Kleinanzeigen (ad no.: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../workers/publishing/InterruptedPublications.cpp" line="+615"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-54"/>
        <source>Die Anzeige ist online (AnzNr: %1), ihre Nummer konnte aber nicht gespeichert werden: %2</source>
        <translation>The ad is online (ad no.: %1), but its number could not be saved: %2</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/ListerSql.cpp" line="+62"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation>Will be published/updated shortly...</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-141"/>
        <source>willhaben: %1</source>
        <translation>willhaben: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>shpock: %1</source>
        <translation>shpock: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>markt.de: %1</source>
        <translation>markt.de: %1</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Login abgelaufen, Konto in den Einstellungen bearbeiten und speichern</source>
        <translation>Login expired: edit the account in the settings and save it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA! Ich warte 2 Minuten und inseriere dann...</source>
        <translation>CAPTCHA! I&apos;ll wait 2 minutes and then publish...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Für willhaben wurde keine Kategorie hinterlegt</source>
        <translation>No category was set for willhaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Für shpock wurde keine Kategorie hinterlegt</source>
        <translation>No category was set for shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Für markt.de wurde keine Kategorie hinterlegt</source>
        <translation>No category was set for markt.de</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/InterruptedPublications.cpp" line="-396"/>
        <source>Veröffentlichung unterbrochen: seit %1 konnte nicht geklärt werden, ob die Anzeige auf %2 schon online ist, denn %3. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Publication interrupted: since %1 it could not be settled whether the ad is already online on %2, because %3. Check it there, then release the ad with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Prüfung kam zu keinem Ergebnis</source>
        <translation>the check reached no result</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Geprüft: die Anzeige ist nicht online; sie liegt nicht im Postausgang und wurde nicht erneut gesendet.</source>
        <translation>Checked: the ad is not online; it is not in the outbox and was not sent again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geprüft: die Anzeige ist auf %1 online, ihre Nummer ist gespeichert.</source>
        <translation>Checked: the ad is online on %1, its number is stored.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Anmeldung fehlgeschlagen</source>
        <translation>Log-in failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Liste der eigenen Anzeigen dort war unvollständig</source>
        <translation>the list of your own ads there was incomplete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Liste der eigenen Anzeigen dort konnte nicht gelesen werden: %1</source>
        <translation>the list of your own ads there could not be read: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+74"/>
        <source>eine passende Anzeige dort nennt keine Startzeit und ist so nicht von einer älteren zu unterscheiden</source>
        <translation>a matching ad there names no start time and so cannot be told from an older one</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>dort passen mehrere Anzeigen zu ihr (AnzNr: %1)</source>
        <translation>several listings there match it (ad no.: %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>die passende Anzeige dort (AnzNr: %1) passt ebenso zu einer anderen Anzeige, deren Veröffentlichung geprüft wird</source>
        <translation>the matching listing there (ad no.: %1) matches another ad whose publication is being checked as well</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>der Arbeitsplatz &quot;%1&quot; hatte sie vorher übernommen und kann sie bis %2 noch inserieren</source>
        <translation>workstation &quot;%1&quot; had taken it over before and may still list it until %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AnzNr %1: hier gespeichert, dort nicht in der Liste</source>
        <translation>ad no. %1: stored here, not in the list there</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Veröffentlichung unterbrochen: der Arbeitsplatz &quot;%1&quot; hatte die Anzeige vorher zum Inserieren übernommen (%2) und vielleicht schon gesendet. Auf %3 kann jede dieser Anzeigen ihre sein: %4. Prüfe das dort, beende eine überzählige und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Publication interrupted: workstation &quot;%1&quot; had taken the ad over for listing before (%2) and may have sent it already. On %3 each of these ads may be its listing: %4. Check this there, end a surplus one and then release the ad with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>auf dem Konto %1: %2</source>
        <translation>on the account %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>die Konten dort konnten nicht gelesen werden: %1</source>
        <translation>the accounts there could not be read: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>die Liste der eigenen Anzeigen des Kontos %1 dort war unvollständig</source>
        <translation>the list of your own ads of the account %1 there was incomplete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Liste der eigenen Anzeigen des Kontos %1 dort konnte nicht gelesen werden: %2</source>
        <translation>the list of your own ads of the account %1 there could not be read: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+51"/>
        <source>wurde auf %1 inseriert (AnzNr: %2)</source>
        <translation>was published on %1 (ad no.: %2)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Start unbekannt</source>
        <translation>start unknown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 €</source>
        <translation>€%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preis unbekannt</source>
        <translation>price unknown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AnzNr %1: &quot;%2&quot;, %3, %4</source>
        <translation>Ad no. %1: &quot;%2&quot;, %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> und %n weitere</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aus einer Sicherung wiederhergestellt (%2): auf %1 hat dieses Konto Anzeigen, die keiner Anzeige hier gehören (%3). Eine davon kann diese Anzeige sein, auch mit anderem Titel, Preis oder Text oder pausiert. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Restored from a backup (%2): on %1 this account has ads that belong to no ad here (%3). One of them may be this ad, even with another title, price or text, or paused. Check this there and then release the ad with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Anzeige konnte nicht für Deine Entscheidung zurückgehalten werden (%1). Sie bleibt zurückgehalten und wird später erneut geprüft.</source>
        <translation>The ad could not be held for your decision (%1). It stays held and is checked again later.</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>%1 (zuletzt auf %2: %3)</source>
        <translation>%1 (last on %2: %3)</translation>
    </message>
    <message>
        <location line="-522"/>
        <source>Veröffentlichung unterbrochen: auf %1 kann nicht geprüft werden, ob die Anzeige schon online ist (%2). Bearbeite das Konto in den Einstellungen, oder gib die Anzeige mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Publishing interrupted: on %1 it cannot be checked whether the ad is already online (%2). Edit the account in the settings, or release the ad with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-12"/>
        <source>wurde auf %1 aktualisiert (AnzNr: %2)</source>
        <translation>was updated on %1 (ad no.: %2)</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishOneAd.cpp" line="+28"/>
        <source>Die Anzeige wurde erfolgreich auf markt.de inseriert</source>
        <translation>The ad was published successfully on markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf markt.de aktualisiert</source>
        <translation>The ad was updated successfully on markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen inseriert</source>
        <translation>The ad was published successfully on eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen aktualisiert</source>
        <translation>The ad was updated successfully on eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf shpock inseriert</source>
        <translation>The ad was published successfully on shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf shpock aktualisiert</source>
        <translation>The ad was updated successfully on shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf willhaben.at inseriert</source>
        <translation>The ad was published successfully on willhaben.at</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf willhaben.at aktualisiert</source>
        <translation>The ad was updated successfully on willhaben.at</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKl_Lister.cpp" line="-223"/>
        <source>Die Veröffentlichung konnte nicht vorgemerkt werden (Datenverzeichnis nicht beschreibbar); die Anzeige wurde nicht gesendet.</source>
        <translation>The publication could not be recorded (data folder not writable); the ad was not sent.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishOneAd.cpp" line="+260"/>
        <source>Die Anzeige ist online, aber ihre Kopie für den Ordner &quot;Aktiv&quot; konnte nicht angelegt werden. Die Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1</source>
        <translation>The ad is online, but its copy for the &quot;Active&quot; folder could not be created. The ad stays in the outbox with its ad numbers: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Kopie der teilweise veröffentlichten Anzeige konnte nicht angelegt werden. Die Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1</source>
        <translation>The copy of the partly published ad could not be created. The ad stays in the outbox with its ad numbers: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Keine Änderungen notwendig</source>
        <translation>No changes needed</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/QueuedStateChanges.cpp" line="-163"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>The ad was paused on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation>The ad could not be paused on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>The ad was resumed on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation>The ad could not be resumed on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>The ad was ended on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation>The ad could not be ended on %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+8"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation>The ad you are looking for could not be found</translation>
    </message>
    <message>
        <location filename="../../workers/PublicationMatch.cpp" line="+73"/>
        <source>Veröffentlichung unterbrochen, wird geprüft</source>
        <translation>Publication interrupted, being checked</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/TwinGuard.cpp" line="+34"/>
        <source>Eine Anzeige mit identischem Titel und Preis ist vielleicht schon online, das wird noch geprüft; diese Anzeige wird deshalb nicht inseriert. Probiere es erneut, sobald die Prüfung abgeschlossen ist.</source>
        <translation>An ad with the same title and price may already be online and is still being checked, so this ad is not posted. Try again once the check is complete.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishedIdStore.cpp" line="+141"/>
        <source>im Anzeigenausgang mit &quot;Inserieren abbrechen&quot;, in &quot;Geplant&quot; mit &quot;Planung aufheben&quot;, in &quot;Aktiv&quot; und &quot;Reserviert&quot; mit &quot;Aktualisieren&quot;</source>
        <translation>in the outbox with &quot;Cancel listing&quot;, in &quot;Scheduled&quot; with &quot;Cancel planning&quot;, in &quot;Active&quot; and &quot;Reserved&quot; with &quot;Refresh&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, bei ihr ist aber schon die Nummer %3 gespeichert: vielleicht sind beide Anzeigen online. Die gespeicherte Nummer bleibt; prüfe das dort, beende die überzählige Anzeige und gib diese dann frei (%4).</source>
        <translation>The ad was published on %1 under number %2, but number %3 is already stored for it: both ads may be online. The stored number stays; check this there, end the surplus ad and then release this one (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, die Nummer konnte aber nicht gespeichert werden. Sie wurde jetzt übernommen; bitte prüfen Sie die Anzeige und geben Sie sie frei (%3).</source>
        <translation>The ad was published on %1 under the number %2, but the number could not be saved. The number has now been taken over; please check the ad and release it (%3).</translation>
    </message>
</context>
<context>
    <name>EbayLoginDialog</name>
    <message>
        <location filename="../../accounts/EbayLoginDialog.cpp" line="+16"/>
        <source>Bei eBay Kleinanzeigen einloggen</source>
        <translation>Log in to eBay Kleinanzeigen</translation>
    </message>
</context>
<context>
    <name>EbaySearchAgent</name>
    <message>
        <location filename="../../searchagents/EbaySearchAgent.cpp" line="+72"/>
        <source>Suchagenten</source>
        <translation>Search agents</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Neues Suchergebnis</source>
        <translation>New search result</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Es wurden mehrere neue Suchergebnisse gefunden</source>
        <translation>Several new search results were found</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Die Suche bei %1 konnte nicht gelesen werden (keine oder eine fehlerhafte Antwort). Der Suchagent versucht es bei jedem Lauf weiter.</source>
        <translation>The search on %1 could not be read (no reply or a faulty one). The search agent keeps trying on every run.</translation>
    </message>
</context>
<context>
    <name>EbayTradingReplies</name>
    <message>
        <location filename="../../platforms/ebay/EbayTradingReplies.cpp" line="+111"/>
        <source>eBay meldet den Fehler %1</source>
        <translation>eBay reports error %1</translation>
    </message>
</context>
<context>
    <name>EditAction</name>
    <message>
        <location filename="../../adops/EditAction.cpp" line="+207"/>
        <location line="+3"/>
        <source>Anzeigen werden aktualisiert...</source>
        <translation>Updating ads...</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Anzeigen jetzt im Ausgang</source>
        <translation>Ads now in the outbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählen Anzeigen wurden zur Aktualisierung in den Anzeigenausgang verschoben</source>
        <translation>The selected ads were moved to the outbox to be updated</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen werden aktualisiert</source>
        <translation>Updating ads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählen Anzeigen wurden erneut zur Aktualisierung hinzugefügt</source>
        <translation>The selected ads were added again to be updated</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abgebrochen: Die Änderungen sind gespeichert, aber keine der Anzeigen wurde zur Aktualisierung in den Anzeigenausgang übernommen; die Liste wird neu geladen.</source>
        <translation>Cancelled: the changes are saved, but none of the ads was moved to the outbox for an update; the list is being reloaded.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ob die Anzeigen in den Anzeigenausgang übernommen wurden, lässt sich gerade nicht nachsehen; die Liste zeigt sie wie vor dem Speichern, bis sie neu geladen wird.</source>
        <translation>Whether the ads were taken into the outbox cannot be looked up right now; the list shows them as before saving until it is loaded again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Änderung konnte nicht in den Anzeigenausgang übernommen werden; keine der Anzeigen wurde verschoben.</source>
        <translation>The change could not be taken into the ad outbox; none of the ads was moved.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er die Übernahme in den Anzeigenausgang bestätigt hat; nachgesehen: %n Anzeige(n) sind im Anzeigenausgang, die Liste zeigt den gespeicherten Stand.</source>
        <translation>
            <numerusform>The connection to the database server broke off before it confirmed taking the ads into the outbox; looked up: %n ad is in the outbox, the list shows what is stored.</numerusform>
            <numerusform>The connection to the database server broke off before it confirmed taking the ads into the outbox; looked up: %n ads are in the outbox, the list shows what is stored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) werden gerade inseriert und wurden nicht erneut hinzugefügt</source>
        <translation>
            <numerusform>%n ad is being published right now and was not added again</numerusform>
            <numerusform>%n ads are being published right now and were not added again</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Änderungen sind gespeichert, gehen aber nicht auf die Plattform: diese Anzeigen hat die Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden, und sie werden nicht erneut inseriert, damit sie nicht doppelt online gehen:

%1

Prüfe auf der Plattform, ob die Anzeige dort online ist. Mit &quot;Inserieren abbrechen&quot; gibst Du sie frei und legst sie in ihren Ordner zurück.</source>
        <translation>The changes are saved but do not go to the platform: the platform has already accepted these ads, but their ad ID could not be saved, and they are not listed again so that they do not go online twice:

%1

Check on the platform whether the ad is online there. With &quot;Cancel listing&quot; you release them and put them back into their folder.</translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <location filename="../../categories/EditCategory.ui" line="+14"/>
        <source>Neuer Ordner</source>
        <translation>New folder</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ordnername:</source>
        <translation>Folder name:</translation>
    </message>
    <message>
        <location filename="../../categories/EditCategory.cpp" line="+11"/>
        <source>Ordner umbenennen</source>
        <translation>Rename folder</translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <location filename="../../adops/EndAction.cpp" line="+144"/>
        <source>Sonderoptionen gefunden</source>
        <translation>Special options found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In der Auswahl befinden sich Anzeigen, für die Sonderoptionen gebucht wurden. Diese gehen beim beenden verloren. Möchtest Du das wirklich?</source>
        <translation>The selection contains ads with booked special options. These are lost when the ads are ended. Do you really want this?</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Der Verkauf von &quot;%1&quot; wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ sich nicht anlegen (%2).</source>
        <translation>The sale of &quot;%1&quot; was not recorded: the copy of the ad for the sales folder could not be created (%2).</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1: nicht beendet, die Anzeige wird gerade inseriert oder geprüft: %2</source>
        <translation>%1: not ended, the ad is being published or checked: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beende %1...</source>
        <translation>Ending %1...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>The account of the ad no longer exists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: nichts zu beenden, das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>%1: nothing to end, the account of the ad no longer exists</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: auf %2 nichts zu beenden, dort beendet das Programm keine Anzeigen</source>
        <translation>%1: nothing to end on %2, the program does not end ads there</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: auf %2 nichts zu beenden (%3) Beende die Anzeige dort selbst, falls sie noch online ist.</source>
        <translation>%1: nothing to end on %2 (%3) End the ad there yourself if it is still online.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beenden auf %1 fehlgeschlagen: %2</source>
        <translation>Ending on %1 failed: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wurde auf %1 manuell beendet</source>
        <translation>was ended manually on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>The ad was ended on %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: nicht in &quot;Beendet&quot; abgelegt: %2</source>
        <translation>%1: not filed in &quot;Ended&quot;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: nicht in den Verkaufsordner gelegt: %2</source>
        <translation>%1: not placed in the sales folder: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: Der Verkauf wurde nicht eingetragen, weil die Anzeige nicht überall beendet wurde.</source>
        <translation>%1: The sale was not recorded because the ad was not ended everywhere.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Beenden abgeschlossen</source>
        <translation>Ending complete</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nichts zu beenden gab es hier:

%1</source>
        <translation>There was nothing to end here:

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nicht alles konnte erledigt werden:

%1</source>
        <translation>Not everything could be done:

%1</translation>
    </message>
</context>
<context>
    <name>EndAd</name>
    <message>
        <location filename="../../adops/EndAd.ui" line="+7"/>
        <source>Anzeigen beenden</source>
        <translation>End ads</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>War Deine Anzeige erfolgreich?</source>
        <translation>Was your ad successful?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ja, Artikel oder Leistung verkauft für</source>
        <translation>Yes, item or service sold for</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mit welcher Konversation soll ich den Verkauf verknüpfen?</source>
        <translation>Which conversation shall I link the sale to?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interessent</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>margin-left: 6px</source>
        <translation>margin-left: 6px</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeige nicht beenden, größere Stückzahl vorhanden</source>
        <translation>Do not end the ad, more items in stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>margin-left: 6px; margin-top: 6px</source>
        <translation>margin-left: 6px; margin-top: 6px</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ware wird versendet</source>
        <translation>Goods will be shipped</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empfänger</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Postleitzahl</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trackingnummer</source>
        <translation>Tracking number</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auf welchen Plattformen soll die Anzeige gelöscht werden?</source>
        <translation>On which platforms shall the ad be deleted?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>eBay Kleinanzeigen</source>
        <translation>eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>willhaben</source>
        <translation>willhaben</translation>
    </message>
    <message>
        <location filename="../../adops/EndAd.cpp" line="+23"/>
        <source>Deutschland</source>
        <translation>Germany</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>auf %1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anderweitig verkauft</source>
        <translation>Sold elsewhere</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Heute, %1</source>
        <translation>Today, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gestern, %1</source>
        <translation>Yesterday, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorgestern, %1</source>
        <translation>The day before yesterday, %1</translation>
    </message>
</context>
<context>
    <name>EnquiryActions</name>
    <message>
        <location filename="../EnquiryActions.cpp" line="+34"/>
        <source>Du benötigst ein %1 Konto, um Anfragen zu stellen. Klicke auf Einstellungen und füges eins hinzu</source>
        <translation>You need a %1 account to send enquiries. Click Settings and add one</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Aus Spamschutzgründen kann nur eine Anfrage gleichzeitig gestellt werden.</source>
        <translation>To protect against spam only one enquiry can be sent at a time.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+28"/>
        <source>Anfragen für diese Plattform werden derzeit noch nicht unterstüzt</source>
        <translation>Enquiries are not yet supported for this platform</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Diese Anzeige wurde bereits gelöscht (ID: %1)</source>
        <translation>This ad has already been deleted (ID: %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Anfrage zu %1 wurde versendet</source>
        <translation>Enquiry about %1 was sent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfrage gesendet</source>
        <translation>Enquiry sent</translation>
    </message>
</context>
<context>
    <name>ExtendAction</name>
    <message>
        <location filename="../../adops/ExtendAction.cpp" line="+63"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>The account of the ad no longer exists</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Anzeige konnte auf %1 nicht verlängert werden</source>
        <translation>The ad could not be extended on %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>wurde auf %1 manuell verlängert</source>
        <translation>was extended manually on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 verlängert</source>
        <translation>The ad was extended on %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anzeige verlängern</source>
        <translation>Extend ad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derzeit muss keine der ausgewählten Anzeigen verlängert werden</source>
        <translation>None of the selected ads needs to be extended at the moment</translation>
    </message>
</context>
<context>
    <name>FolderCategorySet</name>
    <message>
        <location filename="../../folders/FolderCategorySet.ui" line="+9"/>
        <location line="+9"/>
        <source>Kategoriezuweisung für diesen Ordner</source>
        <translation>Category assignment for this folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Du kannst hier Kategorien auswählen, die Anzeigen in diesem Ordner automatisch zugewiesen werden. Manuelle Zuweisungen werden damit nicht mehr berücksichtigt. Angelegte oder hereingezogene Anzeigen erhalten automatisch die ausgewählte Kategorie.</source>
        <translation>Here you can choose categories that are given to the ads in this folder automatically. Manual assignments are then no longer taken into account. Ads created in or dragged into the folder get the chosen category automatically.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>eBay Kleinanzeigen</source>
        <translation>eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>willhaben</source>
        <translation>willhaben</translation>
    </message>
    <message>
        <location filename="../../folders/FolderCategorySet.cpp" line="+150"/>
        <source>Die Vorgaben wurden gespeichert, aber nicht auf die Anzeigen des Ordners übertragen.</source>
        <translation>The presets were saved but not applied to the folder&apos;s ads.</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <location filename="../../tools/FolderCompressor.cpp" line="+124"/>
        <source>Backup wurde erstellt</source>
        <translation>Backup created</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Backup wurde hier erstellt: %1 (%2)</source>
        <translation>The backup was created here: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup fehlgeschlagen</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Backup konnte nicht erstellt werden: %1</source>
        <translation>The backup could not be created: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup beendet</source>
        <translation>Backup finished</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Der Datenordner %1 ist nicht vorhanden</source>
        <translation>The data folder %1 does not exist</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+80"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+9"/>
        <source>Beginne Backup...</source>
        <translation>Starting backup...</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Die Datei %1 kann nicht angelegt werden: %2</source>
        <translation>The file %1 cannot be created: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+11"/>
        <source>Das Archiv konnte nicht geschrieben werden: %1</source>
        <translation>The archive could not be written: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Datenbank ist nicht erreichbar: %1</source>
        <translation>The database cannot be reached: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Tabellen der MySQL Datenbank konnten nicht vollständig gelesen werden</source>
        <translation>The tables of the MySQL database could not be read completely</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Für die Kopie der Datenbank fehlt ein temporärer Ordner</source>
        <translation>There is no temporary folder for the copy of the database</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location line="+33"/>
        <source>Die Datenbank konnte nicht kopiert werden: %1</source>
        <translation>The database could not be copied: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Der Ordner %1 ist nicht vorhanden</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>Sichere %1...</source>
        <translation>Backing up %1...</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+123"/>
        <source>Das Programm wurde beendet</source>
        <translation>The program was closed</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 konnte nicht gesichert werden: %2</source>
        <translation>%1 could not be backed up: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Wiederherstellung</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Wiederherstellung wurde temporär durchgeführt</source>
        <translation>The restore was carried out temporarily</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Wiederherstellung ist fehlgeschlagen</source>
        <translation>The restore failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederherstellung fehlgeschlagen</source>
        <translation>Restore failed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederherstellung beendet</source>
        <translation>Restore finished</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Sicherung %1 ist nicht vorhanden</source>
        <translation>The backup %1 does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Ordner %1 kann nicht angelegt werden</source>
        <translation>The folder %1 cannot be created</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Sicherung %1 ist nicht lesbar: %2</source>
        <translation>The backup %1 cannot be read: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+84"/>
        <source>Wiederherstellung...</source>
        <translation>Restoring...</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Die Sicherung ist unvollständig oder beschädigt: %1</source>
        <translation>The backup is incomplete or damaged: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <location line="+9"/>
        <source>Die Sicherung ist beschädigt: %1</source>
        <translation>The backup is damaged: %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+26"/>
        <source>Die Sicherung enthält einen unzulässigen Pfad: %1</source>
        <translation>The backup contains an invalid path: %1</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+63"/>
        <location filename="../../tools/MySqlTableDump.cpp" line="+93"/>
        <source>%1 kann nicht angelegt werden: %2</source>
        <translation>%1 cannot be created: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <source>%1 konnte nicht entpackt werden: %2</source>
        <translation>%1 could not be unpacked: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Sicherung enthält keine Tabellen der MySQL Datenbank</source>
        <translation>The backup contains no tables of the MySQL database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Sicherung enthält keine Datenbank</source>
        <translation>The backup contains no database</translation>
    </message>
    <message>
        <location filename="../../tools/MySqlTableDump.cpp" line="-14"/>
        <source>Sichere Tabelle %1</source>
        <translation>Backing up table %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sichere Tabelle %1 (%2/%3)</source>
        <translation>Backing up table %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Tabelle %1 konnte nicht vollständig gelesen werden</source>
        <translation>The table %1 could not be read completely</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>%1 konnte nicht geschrieben werden: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <location filename="../../folders/FolderModel.cpp" line="+20"/>
        <source>(Inaktiv)</source>
        <translation>(Inactive)</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Die Ergebnisse dieses Suchagenten liegen in einem Ordner, der bereits belegt ist (%1). Der Suchagent kann nicht verschoben oder gelöscht werden.</source>
        <translation>The results of this search agent are in a folder that is already in use (%1). The search agent cannot be moved or deleted.</translation>
    </message>
    <message>
        <location line="+309"/>
        <source>Alle Konten wurden synchronsiert (%1,%2)</source>
        <translation>All accounts have been synchronised (%1,%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronisierung</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schnittstellen</source>
        <translation>Shop interfaces</translation>
    </message>
    <message>
        <location filename="../../folders/FolderModelDrops.cpp" line="+256"/>
        <source>Verschiebe Anzeigen...</source>
        <translation>Moving ads...</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Die Anzeigen konnten nicht verschoben werden. Es wurde nichts verschoben; Liste und Ordner zeigen den gespeicherten Stand.</source>
        <translation>The ads could not be moved. Nothing was moved; the list and the folders show what is stored.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ob die Anzeigen verschoben wurden, lässt sich gerade nicht nachsehen. Liste und Ordner zeigen den Stand vor dem Verschieben, bis sie neu geladen werden; bitte verschiebe erst danach erneut.</source>
        <translation>Whether the ads were moved cannot be checked right now. The list and folders show the state before the move until they are reloaded; please move again only after that.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Anzeigen wurden nicht verschoben: die Verbindung zum Datenbankserver brach ab, bevor er das Verschieben bestätigt hat; nachgesehen: nichts davon ist gespeichert. Liste und Ordner zeigen den gespeicherten Stand, bitte verschiebe die Anzeigen erneut.</source>
        <translation>The ads were not moved: the connection to the database server broke off before it confirmed the move; looked up: none of it is stored. The list and the folders show what is stored; please move the ads again.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Verschiebe Anzeigen</source>
        <translation>Moving ads</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Erledigt</source>
        <translation>Done</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Nur aktive Anzeigen können in einen Ordner unter „Aktiv“ verschoben werden. %n Anzeige(n) wurden deshalb nicht verschoben.</source>
        <translation>
            <numerusform>Only active ads can be moved into a folder below “Active”. %n ad was therefore not moved.</numerusform>
            <numerusform>Only active ads can be moved into a folder below “Active”. %n ads were therefore not moved.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Abgebrochen: keine der Anzeigen wurde verschoben; Liste und Ordner zeigen den gespeicherten Stand.</source>
        <translation>Cancelled: none of the ads was moved; the list and the folders show what is stored.</translation>
    </message>
</context>
<context>
    <name>FolderTransaction</name>
    <message>
        <location filename="../../db/FolderSql.cpp" line="+29"/>
        <source>keine Verbindung zur Datenbank</source>
        <translation>no connection to the database</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+33"/>
        <source>Datensatz konnte nicht gespeichert werden: %1</source>
        <translation>The record could not be saved: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>die Änderung wurde zurückgenommen</source>
        <translation>the change was undone</translation>
    </message>
</context>
<context>
    <name>FolderTreeBuilder</name>
    <message>
        <location filename="../../folders/FolderTreeBuilder.cpp" line="+106"/>
        <location line="+101"/>
        <source>(Inaktiv)</source>
        <translation>(Inactive)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Kleinanzeigen</source>
        <translation>Classified ads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserviert</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beendet</source>
        <translation>Ended</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkauft</source>
        <translation>Sold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf Zahlung warten</source>
        <translation>Payment due</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf Abholung warten</source>
        <translation>Awaiting pick-up</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bezahlt, versenden</source>
        <translation>Paid, to ship</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abgeschlossen</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigenausgang</source>
        <translation>Outbox</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Geplant</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nachrichten</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Vorlagen</source>
        <translation>Templates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchagent</source>
        <translation>Search agent</translation>
    </message>
</context>
<context>
    <name>FolderTreeController</name>
    <message>
        <location filename="../../folders/FolderTreeActions.cpp" line="+44"/>
        <source>Ob der Ordner „%1“ gespeichert ist, lässt sich gerade nicht nachsehen. Der Ordnerbaum zeigt den gespeicherten Stand nach einem Neustart; ändere den Ordner erst danach erneut, damit es ihn nicht doppelt gibt.</source>
        <translation>Whether the folder “%1” was saved cannot be checked right now. The folder tree shows the stored state after a restart; change the folder again only after that, so that it does not exist twice.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Der Ordner „%1“ wurde nicht angelegt: die Verbindung zum Datenbankserver brach ab, nachgesehen: er ist nicht gespeichert. Bitte lege ihn erneut an.</source>
        <translation>The folder “%1” was not created: the connection to the database server broke, checked: it is not stored. Please create it again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner „%1“ konnte nicht angelegt werden.</source>
        <translation>The folder “%1” could not be created.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Der Ordner „%1“ wurde nicht umbenannt: die Verbindung zum Datenbankserver brach ab, nachgesehen: der Name ist nicht gespeichert. Bitte benenne ihn erneut um.</source>
        <translation>The folder “%1” was not renamed: the connection to the database server broke, checked: the name is not stored. Please rename it again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner „%1“ konnte nicht umbenannt werden.</source>
        <translation>The folder “%1” could not be renamed.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Ob der Ordner leer ist, lässt sich gerade nicht lesen; er wurde nicht gelöscht.</source>
        <translation>Whether the folder is empty cannot be read right now; it was not deleted.</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden, er bleibt unverändert erhalten.</source>
        <translation>The folder “%1” could not be deleted; it stays as it was.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ob der Ordner „%1“ gelöscht wurde, lässt sich gerade nicht nachsehen. Der Ordnerbaum zeigt ihn, bis er neu geladen wird; bitte lösche ihn erst danach erneut.</source>
        <translation>Whether the folder “%1” was deleted cannot be looked up right now. The folder tree shows it until it is loaded again; please delete it again only after that.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Ordner „%1“ wurde nicht gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er das Löschen bestätigt hat; nachgesehen: er ist unverändert erhalten.</source>
        <translation>The folder “%1” was not deleted: the connection to the database server broke off before it confirmed the deletion; looked up: it is kept unchanged.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Der Ordner „%1“ ist gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er das Löschen bestätigt hat; nachgesehen: das Löschen ist gespeichert.</source>
        <translation>The folder “%1” is deleted: the connection to the database server broke off before it confirmed the deletion; looked up: the deletion is stored.</translation>
    </message>
</context>
<context>
    <name>HoldRelease</name>
    <message>
        <location filename="../../adops/HoldRelease.cpp" line="+67"/>
        <source>Diese Anzeigen hat der Arbeitsplatz &quot;%1&quot; zum Inserieren übernommen und nicht abgeschlossen:

%2

Brich nur ab, wenn das Programm dort nicht mehr läuft. Prüfe danach auf der Plattform, ob die Anzeige schon online ist, bevor Du sie erneut inserierst. Trotzdem abbrechen?</source>
        <translation>The workstation &quot;%1&quot; took these ads for publishing and did not finish:

%2

Only cancel if the program is no longer running there. Afterwards check on the platform whether the ad is already online before you publish it again. Cancel anyway?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diese Anzeigen hat der Arbeitsplatz &quot;%1&quot; zum Inserieren übernommen und nicht abgeschlossen:

%2

Gib sie nur frei, wenn das Programm dort nicht mehr läuft. Prüfe auf der Plattform, ob die Anzeige schon online ist, bevor Du sie erneut inserierst. Trotzdem freigeben?</source>
        <translation>The workstation &quot;%1&quot; took these ads for publishing and did not finish:

%2

Only release them if the program is no longer running there. Check on the platform whether the ad is already online before you publish it again. Release anyway?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Diese Anzeigen hat die Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden:

%1

Wenn Du abbrichst, werden sie wieder in ihren ursprünglichen Ordner gelegt und nicht erneut inseriert. Prüfe danach auf der Plattform, ob die Anzeige dort online ist, und beende sie dort, wenn Du sie nicht mehr brauchst. Trotzdem abbrechen?</source>
        <translation>The platform has already accepted these ads, but their ad ID could not be saved:

%1

If you cancel, they are put back into their original folder and not listed again. Then check on the platform whether the ad is online there, and end it there if you no longer need it. Cancel anyway?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diese Anzeigen sind zurückgehalten, denn die Plattform hat sie angenommen, ohne dass ihre Nummer hier gespeichert werden konnte:

%1

Wenn Du sie freigibst, bleiben sie, wo sie sind, mit den hier gespeicherten Nummern, und es wird nichts gesendet. Prüfe auf der Plattform, welche der genannten Anzeigen online sind, und beende dort die überzählige. Trotzdem freigeben?</source>
        <translation>These ads are held back because the platform accepted them without their number being stored here:

%1

If you release them, they stay where they are with the numbers stored here, and nothing is sent. Check on the platform which of the ads named are online, and end the surplus one there. Release anyway?</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Die Anzeige konnte nicht freigegeben werden: %1</source>
        <translation>The ad could not be released: %1</translation>
    </message>
</context>
<context>
    <name>HttpHelpers</name>
    <message>
        <location filename="../../common/HttpHelpers.cpp" line="+211"/>
        <source>Die komprimierte Antwort von %1 ist beschädigt</source>
        <translation>The compressed reply from %1 is damaged</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Die Rückgabe konnte nicht gelesen werden: %1</source>
        <translation>The response could not be read: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Rückgabe ist kein gültiges Objekt</source>
        <translation>The response is not a valid object</translation>
    </message>
    <message>
        <location filename="../../common/ReplyBody.cpp" line="+176"/>
        <source>Die Antwort von %1 ist zu groß (mehr als %2 MB) und wurde verworfen</source>
        <translation>The reply from %1 is too large (more than %2 MB) and was discarded</translation>
    </message>
</context>
<context>
    <name>IApi</name>
    <message>
        <location filename="../../platforms/IApi.h" line="+213"/>
        <source>Pausieren wird von dieser Plattform nicht unterstützt.</source>
        <translation>Pausing is not supported by this platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fortsetzen wird von dieser Plattform nicht unterstützt.</source>
        <translation>Resuming is not supported by this platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden wird von dieser Plattform nicht unterstützt.</source>
        <translation>Ending is not supported by this platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verlängern wird von dieser Plattform nicht unterstützt.</source>
        <translation>Extending is not supported by this platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachrichten werden von dieser Plattform nicht unterstützt.</source>
        <translation>Messages are not supported by this platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einstellen wird von dieser Plattform nicht unterstützt.</source>
        <translation>Publishing is not supported by this platform.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Lesen der Anzeigen wird von dieser Plattform nicht unterstützt.</source>
        <translation>Reading the ads is not supported by this platform.</translation>
    </message>
</context>
<context>
    <name>ImageCleaner</name>
    <message>
        <location filename="../../tools/AdDataJobs.cpp" line="+274"/>
        <source>Plattformkategorien</source>
        <translation>Platform categories</translation>
    </message>
    <message>
        <location line="-232"/>
        <location line="+14"/>
        <source>Suche Dubletten...</source>
        <translation>Looking for duplicates...</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+198"/>
        <location filename="../../tools/PictureCleanupJobs.cpp" line="+244"/>
        <source>Suche beendet</source>
        <translation>Search finished</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Dubletten-Finder</source>
        <translation>Duplicate finder</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>%1 Anzeigen sind mögliche Dubletten, rufe den Filter &quot;Mögliche Dubletten&quot; auf und prüfe die Ergebnisse</source>
        <translation>%1 ads are possible duplicates, open the filter &quot;Possible duplicates&quot; and check the results</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es wurden keine Dubletten gefunden, alles in Ordnung!</source>
        <translation>No duplicates were found, all is well!</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+78"/>
        <location line="+47"/>
        <source>Stelle Verbindungen her...</source>
        <translation>Creating links...</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+1"/>
        <location line="+97"/>
        <location line="+3"/>
        <source>Zuordnung beendet</source>
        <translation>Linking finished</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Die Anzeigen konnten nicht gelesen werden: %1</source>
        <translation>The ads could not be read: %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>%1 Anzeige(n) wurden erfolgreich zugeordnet</source>
        <translation>%1 ad(s) were linked successfully</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Suche Ordnerzuweisungen...</source>
        <translation>Looking for folder assignments...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Korrigiere...</source>
        <translation>Correcting...</translation>
    </message>
    <message>
        <location filename="../../tools/OnlineAdCheck.cpp" line="+112"/>
        <location line="+57"/>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Es ist kein aktives Konto vorhanden</source>
        <translation>There is no active account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Konten konnten nicht gelesen werden, keine Anzeige wurde geprüft, ihr Zustand bleibt unverändert.</source>
        <translation>The accounts could not be read; no ad was checked and their state stays unchanged.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Prüfe %1</source>
        <translation>Checking %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 der ausgewählten Anzeigen konnten nicht geprüft werden, ihr Zustand bleibt unverändert</source>
        <translation>%1 of the selected ads could not be checked, their state stays unchanged</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alle ausgewählten Anzeigen wurden auf Aktualität geprüft</source>
        <translation>All selected ads were checked for being up to date</translation>
    </message>
    <message>
        <location filename="../../tools/PictureCleanupJobs.cpp" line="-107"/>
        <location line="+30"/>
        <location line="+11"/>
        <location line="+45"/>
        <source>Aufräumen</source>
        <translation>Clean-up</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Der Ordner Kalvento_Trash auf Deinem Desktop kann nicht angelegt werden</source>
        <translation>The folder Kalvento_Trash on your desktop cannot be created</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <location line="+58"/>
        <source>Räume auf...</source>
        <translation>Cleaning up...</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+10"/>
        <location line="+46"/>
        <source>Aufräumen beendet</source>
        <translation>Clean-up finished</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Das Verzeichnis konnte nicht gefunden werden</source>
        <translation>The folder could not be found</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Bildnamen konnten nicht aus der Datenbank gelesen werden, es wurde nichts verschoben</source>
        <translation>The picture names could not be read from the database, nothing was moved</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Prüfe %1...</source>
        <translation>Checking %1...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 unnötige Daten wurden in Kalvento_Trash auf Deinem Desktop verschoben</source>
        <translation>%1 unneeded files were moved to Kalvento_Trash on your desktop</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suche Dateien...</source>
        <translation>Looking for files...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Anzeigenmarkierung</source>
        <translation>Ad marking</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 Anzeigen mit fehlenden Bildern wurden &quot;GELB&quot; markiert</source>
        <translation>%1 ads with missing pictures were marked &quot;YELLOW&quot;</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <location filename="../../widgets/InputDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+17"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../widgets/InputDialog.cpp" line="+17"/>
        <source>Passwort wiederholen</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Passwörter stimmen nicht überein, bitte prüfen</source>
        <translation>The passwords do not match, please check</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <location filename="../../widgets/InputTextDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deine Eingabe</source>
        <translation>Your input</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notiz löschen</source>
        <translation>Delete note</translation>
    </message>
</context>
<context>
    <name>ItemListControls</name>
    <message>
        <location filename="../../adlist/ItemListControls.cpp" line="+30"/>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endzeit</source>
        <translation>End time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+381"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="-380"/>
        <location line="+380"/>
        <source>Besucher</source>
        <translation>Visitors</translation>
    </message>
    <message>
        <location line="-379"/>
        <location line="+379"/>
        <source>Beobachter</source>
        <translation>Watchers</translation>
    </message>
    <message>
        <location line="-378"/>
        <source>Anzeigentitel</source>
        <translation>Ad title</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+119"/>
        <location line="+23"/>
        <source>Markierung</source>
        <translation>Marker</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Erstelldatum</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+381"/>
        <source>Anfragen</source>
        <translation>Enquiries</translation>
    </message>
    <message>
        <location line="-380"/>
        <source>Startzeitplanung</source>
        <translation>Start time planning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufsdatum</source>
        <translation>Sale date</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+27"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Mit Nachrichten</source>
        <translation>With messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Beobachter</source>
        <translation>With watchers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Noch nicht online</source>
        <translation>Not online yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bereits online</source>
        <translation>Already online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestand &lt;= 0</source>
        <translation>Stock &lt;= 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0 (nicht online)</source>
        <translation>Stock &gt; 0 (not online)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0</source>
        <translation>Stock &gt; 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Verbindung</source>
        <translation>Without link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen mit Sonderoptionen</source>
        <translation>Ads with special options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inaktive Plattformen</source>
        <translation>Inactive platforms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mögliche Dubletten</source>
        <translation>Possible duplicates</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keine Markierung</source>
        <translation>No marker</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Anzeigen detailliert darstellen</source>
        <translation>Detailed ad view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen kompakt darstellen</source>
        <translation>Compact ad view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alles markieren</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Aufsteigend (A..Z)</source>
        <translation>Ascending (A..Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absteigend (Z..A)</source>
        <translation>Descending (Z..A)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Marker bearbeiten...</source>
        <translation>Edit markers...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ohne Markierung</source>
        <translation>Without marker</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Sortiert nach %1 %2</source>
        <translation>Sorted by %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>absteigend</source>
        <translation>descending</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>aufsteigend</source>
        <translation>ascending</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Anzeige bearbeiten</source>
        <translation>Edit ad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gebündelt bearbeiten</source>
        <translation>Edit together</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>Für die Änderung der Darstellung muss das Programm neu gestartet werden</source>
        <translation>The program must be restarted for the change of view</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plattformen</source>
        <translation>Platforms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start/Ende</source>
        <translation>Start/End</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freifeld %1</source>
        <translation>Custom field %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Anzeigenübersicht</source>
        <translation>Ad overview</translation>
    </message>
</context>
<context>
    <name>ItemListDelegate</name>
    <message>
        <location filename="../../adlist/ItemListDelegate.cpp" line="+613"/>
        <source>Anzeige kann verlängert werden</source>
        <translation>Ad can be extended</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Anzeige nicht mehr verfügbar</source>
        <translation>Ad no longer available</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Online seit %1</source>
        <translation>Online since %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>, bezahlt am </source>
        <translation>, paid on </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, versendet am </source>
        <translation>, shipped on </translation>
    </message>
</context>
<context>
    <name>ItemListReader</name>
    <message>
        <location filename="../../adlist/ItemListReader.cpp" line="+28"/>
        <source>Die Verbindung zum Datenbankserver ist nicht offen.</source>
        <translation>The connection to the database server is not open.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Die Datenbank hat die Abfrage ohne Meldung abgelehnt.</source>
        <translation>The database refused the query without a message.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datenbank hat die Abfrage abgelehnt (Fehler %1).</source>
        <translation>The database refused the query (error %1).</translation>
    </message>
</context>
<context>
    <name>ItemListWidget</name>
    <message>
        <location filename="../../adlist/ItemListWidget.cpp" line="+449"/>
        <source>Die Anzeigen konnten nicht aus der Datenbank gelesen werden, die Liste ist deshalb leer oder unvollständig. Es wurde nichts gelöscht.

Meldung der Datenbank: %1</source>
        <translation>The ads could not be read from the database, so the list is empty or incomplete. Nothing was deleted.

Message of the database: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Ansicht wurde nach %1 gefiltert und ergab %2 Treffer</source>
        <translation>The view was filtered by %1 and gave %2 hits</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>%1 Anzeige(n), %2 markiert  |  Gesamtwert: %3€, markiert: %4€</source>
        <translation>%1 ad(s), %2 selected  |  total value: %3€, selected: %4€</translation>
    </message>
</context>
<context>
    <name>ItemRowFiller</name>
    <message>
        <location filename="../../adlist/ItemRowFiller.cpp" line="+102"/>
        <source>endet am %1</source>
        <translation>ends on %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>eingelesen: %1</source>
        <translation>read in: %1</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Angefragt am %1 vom Konto %2</source>
        <translation>Enquired on %1 from account %2</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <location filename="../LanguageLoader.cpp" line="+32"/>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide %1</source>
        <translation>Hide %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Others</source>
        <translation>Hide Others</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1</source>
        <translation>Quit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../MainWindow.ui" line="+6"/>
        <source>Kalvento V2</source>
        <translation>Kalvento V2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>color: white</source>
        <translation>color: white</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ausblenden</source>
        <translation>Hide</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>margin-right: 6px; margin-left: 6px</source>
        <translation>margin-right: 6px; margin-left: 6px</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ungelesene</source>
        <translation>Unread</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markiert oder angefragt</source>
        <translation>Marked or enquired</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verfügbar</source>
        <translation>Available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht verfügbar</source>
        <translation>Not available</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Suchst Du etwas?</source>
        <translation>Looking for something?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Text suchen</source>
        <translation>Search in text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>background-color: rgb(130, 131, 133);</source>
        <translation>background-color: rgb(130, 131, 133);</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige zurücksetzen</source>
        <translation>Reset ad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textdarstellung</source>
        <translation>Text display</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neue Anzeige...</source>
        <translation>New ad...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+45"/>
        <source>Neuer Suchagent...</source>
        <translation>New search agent...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importieren...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportieren...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../MainWindowStartup.cpp" line="+718"/>
        <source>Alle Konten aktualisieren</source>
        <translation>Refresh all accounts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ActionState.cpp" line="+153"/>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+12"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchen und ersetzen</source>
        <translation>Search and replace</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alles markieren</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Ausgang legen</source>
        <translation>Put in outbox</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserviert</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verlängern</source>
        <translation>Extend</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden / Verkauft</source>
        <translation>End / Sold</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Startzeit planen</source>
        <translation>Plan start time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auswahl aus der Datenbank entfernen</source>
        <translation>Remove selection from the database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige über Schnittstelle abgleichen</source>
        <translation>Match ad through the shop interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+66"/>
        <source>Anfrage stellen</source>
        <translation>Send enquiry</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Anzeige auf Aktualität prüfen</source>
        <translation>Check whether the ad is still online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Kleinanzeigen</source>
        <translation>eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>willhaben</source>
        <translation>willhaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbar anzeigen</source>
        <translation>Show toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbar verkleinern</source>
        <translation>Smaller toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statusbar anzeigen</source>
        <translation>Show status bar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktivitäten anzeigen</source>
        <translation>Show activity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen kompakt darstellen</source>
        <translation>Compact ad view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen detailliert darstellen</source>
        <translation>Detailed ad view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftgröße vergrößern</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftgröße verkleinern</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+4"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Neuste Beta installieren...</source>
        <translation>Install newest beta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe zum Kalvento</source>
        <translation>Kalvento help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalvento Webseite...</source>
        <translation>Kalvento web site...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenschutz</source>
        <translation>Data protection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank sichern</source>
        <translation>Back up database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank wiederherstellen</source>
        <translation>Restore database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenverzeichnis öffnen</source>
        <translation>Open data folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dubletten-Finder</source>
        <translation>Duplicate finder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Suchagenten leeren</source>
        <translation>Empty all search agents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank aufräumen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht mehr genutzte Bilder aufräumen</source>
        <translation>Clean up unused pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen mit fehlenden Bildern markieren</source>
        <translation>Mark ads with missing pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU Verbindungen herstellen</source>
        <translation>Link SKUs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plattformkategorien der Vorlagen übernehmen</source>
        <translation>Take over platform categories of the templates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung der Vorlagen übernehmen</source>
        <translation>Take over description of the templates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Änderungsdatum der Auswahl zurücksetzen</source>
        <translation>Reset modification date of the selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnittstellen zurücksetzen</source>
        <translation>Reset shop interfaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supportanweisung...</source>
        <translation>Support instructions...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQL Befehl ausführen...</source>
        <translation>Run SQL statement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ActionState.cpp" line="+33"/>
        <source>Als Vorlage</source>
        <translation>As template</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige bearbeiten</source>
        <translation>Edit ad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zusammenführen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Browser anzeigen</source>
        <translation>Show in browser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ActionState.cpp" line="-56"/>
        <source>Konversationen zur Anzeige...</source>
        <translation>Conversations about the ad...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als gesehen markieren</source>
        <translation>Mark as seen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diesen Anbieter überwachen</source>
        <translation>Watch this seller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Markierung</source>
        <translation>No marker</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marker bearbeiten...</source>
        <translation>Edit markers...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-17"/>
        <location line="+44"/>
        <source>Neuer Ordner</source>
        <translation>New folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-42"/>
        <source>Suche bearbeiten</source>
        <translation>Edit search</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+1"/>
        <location line="+316"/>
        <source>Suchagent aktivieren</source>
        <translation>Resume search agent</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-314"/>
        <source>Alle Agenten im Ordner aktivieren</source>
        <translation>Resume all agents in the folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Alle Agenten im Ordner deaktivieren</source>
        <translation>Pause all agents in the folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <location line="+302"/>
        <source>Diesen Agenten als gesehen markieren</source>
        <translation>Mark this agent as seen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-300"/>
        <source>Suche im Browser anzeigen</source>
        <translation>Show search in browser</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+1"/>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Plattformkategorien...</source>
        <translation>Platform categories...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../MainWindowStartup.cpp" line="+8"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Schnittstelle synchronisieren</source>
        <translation>Synchronise shop interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+3"/>
        <source>Private Nachricht senden</source>
        <translation>Send private message</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neue Besucher anzeigen</source>
        <translation>Show new visitors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Beobachter anzeigen</source>
        <translation>Show new watchers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Suchergebnisse anzeigen</source>
        <translation>Show new search results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste leeren</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endzeit</source>
        <translation>End time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Besucher</source>
        <translation>Visitors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beobachter</source>
        <translation>Watchers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigentitel</source>
        <translation>Ad title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markierung</source>
        <translation>Marker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erstelldatum</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anfragen</source>
        <translation>Enquiries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeitplanung</source>
        <translation>Start time planning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufsdatum</source>
        <translation>Sale date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufsteigend (A..Z)</source>
        <translation>Ascending (A..Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absteigend (Z..A)</source>
        <translation>Descending (Z..A)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ohne Markierung</source>
        <translation>Without marker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Nachrichten</source>
        <translation>With messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Beobachter</source>
        <translation>With watchers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noch nicht online</source>
        <translation>Not online yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bereits online</source>
        <translation>Already online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &lt;= 0</source>
        <translation>Stock &lt;= 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0 (nicht online)</source>
        <translation>Stock &gt; 0 (not online)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0</source>
        <translation>Stock &gt; 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Verbindung</source>
        <translation>Without link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen mit Sonderoptionen</source>
        <translation>Ads with special options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inaktive Plattformen</source>
        <translation>Inactive platforms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mögliche Dubletten</source>
        <translation>Possible duplicates</translation>
    </message>
    <message>
        <location filename="../ActionState.cpp" line="-94"/>
        <source>%1 Nachricht(en), %2 markiert</source>
        <translation>%1 message(s), %2 selected</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Archivieren</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Inserierte Anzeigen dieser Vorlage...</source>
        <translation>Ads published from this template...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Erneut probieren</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In Anzeigenausgang legen</source>
        <translation>Put in outbox</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fortsetzen</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reservieren</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Planung aufheben</source>
        <translation>Cancel planning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inserieren abbrechen</source>
        <translation>Cancel listing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auswahl löschen</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="+104"/>
        <source>200 Anzeigen</source>
        <translation>200 ads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>500 Anzeigen</source>
        <translation>500 ads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1000 Anzeigen</source>
        <translation>1000 ads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Anzeigen</source>
        <translation>All ads</translation>
    </message>
    <message>
        <location filename="../MainWindowView.cpp" line="+70"/>
        <source>Das ist zu groß, kann man kaum noch lesen</source>
        <translation>That is too large, hardly readable any more</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Das ist zu klein, kann man kaum noch lesen</source>
        <translation>That is too small, hardly readable any more</translation>
    </message>
    <message>
        <location filename="../MainWindowStartup.cpp" line="-567"/>
        <source>Warte kurz, Kalvento startet...</source>
        <translation>One moment, Kalvento is starting...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die SSL Unterstützung ist nicht verfügbar, bitte wende Dich an den Support</source>
        <translation>SSL support is not available, please contact support</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lade Grundeinstellungen...</source>
        <translation>Loading basic settings...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Konfiguriere Datenbank...</source>
        <translation>Configuring database...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Räume Datenbank auf...</source>
        <translation>Cleaning up database...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lade Ordnerstruktur...</source>
        <translation>Loading folder structure...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lade Aktivitäten...</source>
        <translation>Loading activity...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Aktualisiere...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lade Anzeigenübersicht...</source>
        <translation>Loading ad overview...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lade Nachrichtenbereich...</source>
        <translation>Loading message centre...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Lade Community...</source>
        <translation>Loading community...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Starte Timer...</source>
        <translation>Starting timers...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trete Community bei...</source>
        <translation>Joining community...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Konten konnten beim Start nicht gelesen werden; die Einstellungen öffnen sich darum nicht von selbst.</source>
        <translation>The accounts could not be read at start-up, so the settings do not open by themselves.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Los geht&apos;s...</source>
        <translation>Here we go...</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+73"/>
        <source>Es konnte keine Verbindung zur Datenbank hergestellt werden %1</source>
        <translation>No connection to the database could be made %1</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Schwerwiegender Fehler beim Datenpfad</source>
        <translation>Serious error with the data path</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der hinterlegte Datenpfad &quot;%1&quot; ist nicht vorhanden. Klicke auf Wiederholen, um die Verbindung erneut herzustellen. Ein Klick auf &quot;Abbrechen&quot; nutzt das Standardverzeichnis und setzt die Einstellung zurück</source>
        <translation>The stored data path &quot;%1&quot; does not exist. Click Retry to connect again. A click on &quot;Abort&quot; uses the standard folder and resets the setting</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Datenpfad wurde auf den Standard zurückgesetzt. Prüfe ggf. Deine Einstellungen.</source>
        <translation>The data path was reset to the standard one. Please check your settings.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Räume auf...</source>
        <translation>Cleaning up...</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Alle Konten aktualisieren (läuft...)</source>
        <translation>Refresh all accounts (running...)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schnittstelle synchronisieren (läuft...)</source>
        <translation>Synchronise shop interface (running...)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Es gibt kein aktives Konto, das aktualisiert werden könnte. Aktiviere ein Konto in den Einstellungen unter „Konten“.</source>
        <translation>There is no active account to refresh. Activate an account in the settings under “Accounts”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aktualisierung</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Konten werden jetzt vollständig aktualisiert</source>
        <translation>All accounts are now being refreshed completely</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Es ist keine aktive Schnittstelle eingerichtet, die synchronisiert werden könnte. Schnittstellen richtest Du in den Einstellungen unter „Schnittstellen“ ein.</source>
        <translation>No active interface is set up that could be synchronised. You set up interfaces in the settings under “Interfaces”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Schnittstelle wird nun synchronisiert</source>
        <translation>The shop interface is now being synchronised</translation>
    </message>
    <message>
        <location filename="../ActivityReactions.cpp" line="+324"/>
        <source>Anzeige wird gerade bearbeitet...</source>
        <translation>Ad is currently being edited...</translation>
    </message>
    <message>
        <location filename="../MainWindowServices.cpp" line="+114"/>
        <source>Es lässt sich noch nicht nachsehen, ob diese gebündelte Änderung der Anzeige gespeichert ist; damit sie nicht doppelt geändert wird, öffnet Kalvento sie erst danach. Versuche es gleich noch einmal.</source>
        <translation>It cannot be checked yet whether this bulk change of the ad was saved; so that the ad is not changed twice, Kalvento opens it only once that is known. Try again in a moment.</translation>
    </message>
    <message>
        <location line="+305"/>
        <source>Für diese Funktion muss mindestens ein Konto angelegt werden, klicke auf Einstellungen und füge eins hinzu</source>
        <translation>This needs at least one account; click Settings and add one</translation>
    </message>
    <message>
        <location line="+325"/>
        <source>Die aktiven Anzeigen konnten nicht in den Ausgang gelegt werden: %1</source>
        <translation>The active ads could not be put in the outbox: %1</translation>
    </message>
    <message>
        <location filename="../../folders/AccountList.cpp" line="+34"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+116"/>
        <source>Filtern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Alle Filter zurücksetzen</source>
        <translation>Reset all filters</translation>
    </message>
    <message>
        <location filename="../../folders/FolderTreeActions.cpp" line="-188"/>
        <source>Die Ergebnisse dieser Suchagenten liegen in einem bereits belegten Ordner und können nicht gelöscht werden, ohne andere Anzeigen zu löschen:
%1</source>
        <translation>The results of these search agents lie in a folder that is already in use and cannot be deleted without deleting other ads:
%1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Der Ordner ist nicht leer
Enthaltene Nachrichten: %1, davon archiviert: %2
Bitte zuvor verschieben oder löschen</source>
        <translation>The folder is not empty
Messages in it: %1, of them archived: %2
Please move or delete them first</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Der Ordner ist nicht leer
Enthaltene Unterordner: %1, Anzeigen: %2
Bitte zuvor verschieben oder löschen</source>
        <translation>The folder is not empty
Subfolders in it: %1, ads: %2
Please move or delete them first</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Löschen bestätigen</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Soll die ausgewählte Suche wirklich gelöscht werden? Alle Suchergebnisse werden ebenfalls gelöscht!</source>
        <translation>Do you really want to delete the selected search? All search results are deleted as well!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Soll der ausgewählte Order wirklich gelöscht werden? Alle Suchagenten sowie Suchergebnisse, die sich in diesem Ordner befinden, werden ebenfalls gelöscht!</source>
        <translation>Do you really want to delete the selected folder? All search agents and search results in this folder are deleted as well!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die darin liegenden Anzeigen werden zurück in die Aktiven geschoben, willst Du den Ordner wirklich löschen?</source>
        <translation>The ads in it are moved back to the active ads. Do you really want to delete the folder?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Löschen bestätigen (%1)</source>
        <translation>Confirm deletion (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nach dem Löschen eines Ordners innerhalb der Schnittstellen kann dieser ggf. erneut eingelesen werden, sofern in den Einstellungen ausgewählt. Fortsetzen?</source>
        <translation>After deleting a folder within the shop interfaces, it may be read in again if chosen in the settings. Continue?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soll der ausgewählte Ordner wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected folder?</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>die Änderung wurde zurückgenommen</source>
        <translation>the change was undone</translation>
    </message>
    <message>
        <location filename="../../folders/FolderTreeController.cpp" line="+26"/>
        <source>Ordner umbenennen</source>
        <translation>Rename folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordnername:</source>
        <translation>Folder name:</translation>
    </message>
    <message>
        <location line="+267"/>
        <source>Alle Agenten als gesehen markieren</source>
        <translation>Mark all agents as seen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Agenten im Ordner als gesehen markieren</source>
        <translation>Mark all agents in the folder as seen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suchagent deaktivieren</source>
        <translation>Pause search agent</translation>
    </message>
    <message>
        <location filename="../MainWindowTools.cpp" line="+51"/>
        <source>Der Backuppfad &quot;%1&quot; konnte nicht angelegt werden</source>
        <translation>The backup path &quot;%1&quot; could not be created</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+198"/>
        <location line="+169"/>
        <source>Wiederherstellung</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Backup wurde erstellt</source>
        <translation>Backup created</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Das Backup wurde hier erstellt: %1 (%2)</source>
        <translation>The backup was created here: %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup fehlgeschlagen</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Das Backup konnte nicht erstellt werden: %1</source>
        <translation>The backup could not be created: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Diese Sicherung hat keinen Abschlussvermerk: sie stammt von einer älteren Version oder wurde nicht zu Ende geschrieben. Ob sie vollständig ist, lässt sich nicht prüfen; was ihr fehlt, ist nach der Wiederherstellung verloren. Nur wiederherstellen, wenn Du sicher bist, dass das Backup damals erfolgreich abgeschlossen wurde. Trotzdem wiederherstellen?</source>
        <translation>This backup has no closing record: it comes from an older version or was not written to the end. Whether it is complete cannot be checked; whatever it lacks is lost after the restore. Only restore it if you are sure that the backup was completed successfully at the time. Restore anyway?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Das unvollständige Archiv %1 wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das Backup erneut.</source>
        <translation>A backup was not written to the end; the program ended in the middle of it. The incomplete archive %1 was removed; your data and earlier backups are unchanged. Please create the backup again.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Was es angefangen hatte, wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das Backup erneut.</source>
        <translation>A backup was not written to the end; the program ended in the middle of it. What it had started was removed; your data and earlier backups are unchanged. Please create the backup again.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Eine Wiederherstellung wurde unterbrochen, bevor sie für den nächsten Start vorgemerkt war, das Programm endete mittendrin. Der entpackte Ordner %1 wurde entfernt; an Deinen Daten wurde nichts verändert. Bitte wiederhole die Wiederherstellung.</source>
        <translation>A restore was interrupted before it was recorded for the next start; the program ended in the middle of it. The unpacked folder %1 was removed; nothing of your data was changed. Please repeat the restore.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Die bisherigen Daten des Datenordners liegen in %1.</source>
        <translation>The previous data of the data folder are in %1.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Ich stelle nun die Daten wieder her, kann ich beginnen?</source>
        <translation>I will now restore the data, may I begin?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Wiederherstellung scheint nicht mehr vorhanden zu sein, ich arbeite normal weiter, wiederhole die Rücksicherung</source>
        <translation>The restored data seem to be gone, I will go on as normal; please repeat the restore</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Sicherung der MySQL Datenbank ist unvollständig (%1). Es wurde nichts wiederhergestellt, es geht mit den bisherigen Daten weiter. Bitte stelle eine vollständige Sicherung wieder her; die entpackte Sicherung liegt in %2.</source>
        <translation>The backup of the MySQL database is incomplete (%1). Nothing was restored; the program goes on with the previous data. Please restore a complete backup; the unpacked backup is in %2.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+196"/>
        <source>Die Wiederherstellung war erfolgreich. Die bisherigen Daten wurden nach %1 verschoben</source>
        <translation>The restore was successful. The previous data were moved to %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Konnte aktuelles Verzeichnis nicht umbenennen, Wiederherstellung wird abgebrochen</source>
        <translation>Could not rename the current folder, the restore is cancelled</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die wiederhergestellten Daten konnten nicht an ihren Platz gebracht werden, es geht mit den bisherigen Daten weiter. Die Wiederherstellung liegt weiter in %1</source>
        <translation>The restored data could not be put in place, the program goes on with the previous data. The restored data remain in %1</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Es gab ein Problem beim umbenennen des Ordners %1 in %2, bitte prüfe manuell, was zu tun ist</source>
        <translation>There was a problem renaming the folder %1 to %2, please check manually what needs to be done</translation>
    </message>
    <message>
        <location line="-512"/>
        <source>Das Backup wird im Hintergrund erstellt, Du erhältst eine Nachricht, sobald der Vorgang abgeschlossen wurde.</source>
        <translation>The backup is being created in the background, you will get a message once it has finished.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Prüfe die Datenbank der Sicherung ...</source>
        <translation>Checking the backup&apos;s database ...</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Es wurde nichts verändert, es geht mit den bisherigen Daten weiter.</source>
        <translation>Nothing was changed; work continues with the previous data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>Die Wiederherstellung ist fehlgeschlagen: %1</source>
        <translation>The restore failed: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Wiederherstellung wurde abgebrochen.</source>
        <translation>The restore was cancelled.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Wiederherstellung konnte nicht für den nächsten Start vorgemerkt werden: %1</source>
        <translation>The restore could not be scheduled for the next start: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Daten wurden temporär wiederhergestellt, bitte starte %1 neu.</source>
        <translation>The data were restored temporarily, please restart %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die letzte Wiederherstellung wurde nicht abgeschlossen, das Programm endete mittendrin. Die bisherigen Daten sind wieder an ihrem Platz; die entpackte Sicherung liegt in %1.</source>
        <translation>The last restore was not completed; the program ended in the middle of it. The previous data are back in place; the unpacked backup is in %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die letzte Wiederherstellung wurde nicht abgeschlossen, und die bisherigen Daten konnten nicht an ihren Platz %1 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist; welche Ordner getauscht wurden, steht in %2.</source>
        <translation>The last restore was not completed, and the previous data could not be put back in their place %1. Please check manually what to do; which folders were swapped is written in %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Neben Deinem Datenordner liegt der Ordner %1. Er ist keine unterbrochene Wiederherstellung dieses Programms und bleibt deshalb unverändert liegen. Brauchst Du ihn nicht mehr, kannst Du ihn selbst löschen.</source>
        <translation>Next to your data folder lies the folder %1. It is not an interrupted restore of this program and is therefore left unchanged. If you no longer need it, you can delete it yourself.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die wiederhergestellte Datenbank kann nicht verwendet werden (%1), und die bisherigen Daten konnten nicht zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.</source>
        <translation>The restored database cannot be used (%1), and the previous data could not be put back. Please check manually what to do.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die wiederhergestellte Datenbank kann nicht verwendet werden: %1

Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Die entpackte Sicherung liegt in %2.</source>
        <translation>The restored database cannot be used: %1

Nothing was changed, the program continues with the previous data. The unpacked backup is in %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+6"/>
        <source>Stelle die Tabellen der MySQL Datenbank wieder her...</source>
        <translation>Restoring the tables of the MySQL database...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ob die Tabellen der MySQL Datenbank wiederhergestellt wurden, ist nicht bekannt: %1

Die Tabellen haben jetzt den Inhalt der Sicherung oder ihren bisherigen. Das Programm wird beendet; beim nächsten Start wird die Wiederherstellung erneut angeboten, bitte führe sie dann aus. Die bisherigen Daten des Datenordners liegen bis dahin in %2.</source>
        <translation>Whether the tables of the MySQL database were restored is not known: %1

The tables now hold either the backup&apos;s content or their previous one. The program will end; at the next start the restore is offered again, please carry it out then. Until then the previous data of the data folder are in %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Wiederherstellung konnte nicht erneut vorgemerkt werden (%1): stelle die Sicherung dann erneut wieder her.</source>
        <translation>The restore could not be scheduled again (%1): restore the backup again then.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt (%1), und die bisherigen Daten konnten nicht aus %2 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.</source>
        <translation>The tables of the MySQL database were not restored (%1), and the previous data could not be put back from %2. Please check manually what to do.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt: %1

Es wurde nichts verändert, alle Tabellen und der Datenordner haben ihren bisherigen Inhalt behalten. Die entpackte Sicherung liegt in %2. Bitte behebe die Ursache und wiederhole dann die Wiederherstellung, oder wende Dich an den Support.</source>
        <translation>The tables of the MySQL database were not restored: %1

Nothing was changed; all tables and the data folder kept their previous content. The unpacked backup is in %2. Please remove the cause and then repeat the restore, or contact support.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Tabellen der MySQL Datenbank wurden wiederhergestellt. Diese Bilder konnten nicht in den gemeinsamen Bilderordner %1 zurückgelegt werden: %2. Sie liegen in %3.</source>
        <translation>The tables of the MySQL database were restored. These pictures could not be put back into the shared picture folder %1: %2. They are in %3.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die bisherigen Daten werden gelesen, damit die wiederhergestellten Anzeigen ihren Stand übernehmen...</source>
        <translation>Reading the previous data so that the restored ads take over their state...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Tabellen der MySQL Datenbank wurden wiederhergestellt, aber die Anzeigen der Sicherung, die seitdem veröffentlicht worden sein können, konnten nicht zur Prüfung zurückgehalten werden: %1

Bitte prüfe im Postausgang und bei den geplanten Anzeigen, ob sie schon online sind, bevor sie gesendet werden.</source>
        <translation>The tables of the MySQL database were restored, but the backup&apos;s ads that may have been published since could not be held back for the check: %1

Please check in the outbox and among the planned ads whether they are already online before they are sent.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht; seitdem sind sie online gegangen, beendet oder verschoben worden. Sie haben ihre Nummern und ihren Stand aus den bisherigen Daten übernommen und werden nicht erneut gesendet.</source>
        <translation>
            <numerusform>%n ad of the backup was not published yet; since then it has gone online, been ended or moved. It has taken over its numbers and state from the previous data and is not sent again.</numerusform>
            <numerusform>%n ads of the backup were not published yet; since then they have gone online, been ended or moved. They have taken over their numbers and state from the previous data and are not sent again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht und sind vielleicht seitdem online gegangen. Zuerst werden die Marktplätze geprüft: hat das Konto dort Anzeigen, die keiner Anzeige hier gehören, warten sie auf Deine Entscheidung, außer eine passt genau zu einer von ihnen und keiner anderen; gesendet werden sie nur, wenn dort keine solche ist.</source>
        <translation>
            <numerusform>%n ad of the backup was not published yet and may have gone online since. The marketplaces are checked first: if the account has ads there that belong to no ad here, it waits for your decision, unless one matches exactly one of them and no other; it is sent only if there is no such ad there.</numerusform>
            <numerusform>%n ads of the backup were not published yet and may have gone online since. The marketplaces are checked first: if the account has ads there that belong to no ad here, they wait for your decision, unless one matches exactly one of them and no other; they are sent only if there is no such ad there.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) der Sicherung sind vielleicht schon online gegangen und warten auf Deine Freigabe: prüfe das auf dem Marktplatz und gib sie dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>
            <numerusform>%n ad of the backup may already have gone online and waits for your release: check this on the marketplace and then release it with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</numerusform>
            <numerusform>%n ads of the backup may already have gone online and wait for your release: check this on the marketplace and then release them with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die vorgemerkte Wiederherstellung kann nicht gelesen werden, es wurde nichts wiederhergestellt. Sie wird beim nächsten Start erneut angeboten.</source>
        <translation>The recorded restore cannot be read; nothing was restored. It will be offered again at the next start.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Der Datenbankserver ist nicht erreichbar, die Wiederherstellung wurde nicht durchgeführt. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Die entpackte Sicherung liegt in %1; bitte stelle die Sicherung erneut wieder her, sobald der Server erreichbar ist.</source>
        <translation>The database server cannot be reached; the restore was not carried out. Nothing was changed; work goes on with the previous data. The unpacked backup is in %1; please restore the backup again once the server can be reached.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Wiederherstellung wurde nicht durchgeführt: an %1 läuft das Programm gerade und kann Anzeigen inserieren, die Wiederherstellung würde ihm die Tabellen der MySQL Datenbank unter den Händen ersetzen. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Bitte beende das Programm dort und starte es hier neu: die Wiederherstellung wird beim nächsten Start erneut angeboten.</source>
        <translation>The restore was not carried out: the program is running on %1 right now and may publish ads; the restore would replace the tables of the MySQL database underneath it. Nothing was changed, work continues with the previous data. Please quit the program there and restart it here: the restore is offered again at the next start.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Wiederherstellung wurde nicht durchgeführt: ob an anderen Arbeitsplätzen das Programm läuft, ließ sich nicht lesen. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter; die Wiederherstellung wird beim nächsten Start erneut angeboten.</source>
        <translation>The restore was not carried out: whether the program is running on other workstations could not be read. Nothing was changed, work continues with the previous data; the restore is offered again at the next start.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Anzeigen der Sicherung, die seitdem veröffentlicht worden sein können, konnten nicht zur Prüfung zurückgehalten werden: %1</source>
        <translation>The backup&apos;s ads that may have been published since could not be held back for the check: %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Die nicht mehr genutzten Bilder werden im Hintergrund aufgeräumt. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation>Pictures no longer used are being cleaned up in the background. Meanwhile avoid creating or importing new ads.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Anzeigen mit fehlenden Bildern werden im Hintergrund markiert. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation>Ads with missing pictures are being marked in the background. Meanwhile avoid creating or importing new ads.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die SKU Verbindungen werden nun hergestellt. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation>The SKU links are now being created. Meanwhile avoid creating or importing new ads.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Es wird im Hintergrund nach möglichen Dubletten gesucht, nach Abschluss des Vorgangs kann über Filtern - Mögliche Dubletten das Ergebnis geprüft werden</source>
        <translation>Possible duplicates are being searched for in the background; once finished, the result can be checked under Filter - Possible duplicates</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bei dieser Aktion werden für alle aktiven und reservierten Anzeigen die Kategorien und Merkmale der Vorlagen übernommen. Die Anzeigen werden daraufhin in den Ausgang zur Überarbeitung gelegt. Fortfahren?</source>
        <translation>This action copies the categories and attributes of the templates into all active and reserved ads. The ads are then put into the outbox to be updated. Continue?</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Plattformkategorien</source>
        <translation>Platform categories</translation>
    </message>
    <message>
        <location filename="../../io/ExportAction.cpp" line="+53"/>
        <location line="+12"/>
        <source>Anzeigen exportieren</source>
        <translation>Export ads</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>CSV Datei (*.csv);;JSON Datei (*.json);;Text Datei (*.txt);;Alle Dateien (*)</source>
        <translation>CSV file (*.csv);;JSON file (*.json);;Text file (*.txt);;All files (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export läuft...</source>
        <translation>Exporting...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Der Export wurde abgebrochen</source>
        <translation>The export was cancelled</translation>
    </message>
    <message>
        <location filename="../../tools/BackupTarget.cpp" line="+28"/>
        <source>Datensicherung laden</source>
        <translation>Load backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kalvento Sicherung</source>
        <translation>Kalvento backup</translation>
    </message>
    <message>
        <location filename="../MainWindowHelp.cpp" line="+75"/>
        <source>Update verfügbar</source>
        <translation>Update available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der %1 %2 ist verfügbar, soll ich den %1 %3 beenden und das Update starten?</source>
        <translation>%1 %2 is available. Shall I close %1 %3 and start the update?</translation>
    </message>
    <message>
        <location filename="../MainWindowStoreCheck.cpp" line="+24"/>
        <source>Datenbank leer</source>
        <translation>Database empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mit einer leeren Datenbank neu beginnen? Eine Datensicherung kannst Du danach über das Menü einspielen. Bei „Nein“ beendet sich Kalvento und öffnet das Datenverzeichnis.</source>
        <translation>Start afresh with an empty database? You can restore a backup afterwards through the menu. With “No” Kalvento quits and opens the data folder.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Die Prüfung der Datenbank hat beschädigte Seiten gefunden:
%1

Anzeigen oder Nachrichten auf diesen Seiten können fehlen, und was dort gespeichert wird, kann verloren gehen. Möchtest Du jetzt eine Datensicherung einspielen?</source>
        <translation>The check of the database found damaged pages:
%1

Ads or messages on these pages may be missing, and what is saved there may be lost. Do you want to restore a backup now?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datenbank beschädigt</source>
        <translation>Database damaged</translation>
    </message>
    <message>
        <location filename="../MainWindowActivity.cpp" line="+258"/>
        <source>Die Datenbank konnte nicht gelesen werden.</source>
        <translation>The database could not be read.</translation>
    </message>
    <message>
        <location filename="../MainWindowCommunity.cpp" line="+70"/>
        <source>Chat-Anmeldung abgelehnt</source>
        <translation>Chat log-in refused</translation>
    </message>
</context>
<context>
    <name>MakeAnOffer</name>
    <message>
        <location filename="../../messages/MakeAnOffer.ui" line="+6"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gegenangebot machen</source>
        <translation>Make a counter-offer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welchen Betrag möchtest Du haben?</source>
        <translation>Which amount would you like?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kommentar (optional)</source>
        <translation>Comment (optional)</translation>
    </message>
</context>
<context>
    <name>MakerFeed</name>
    <message>
        <location filename="../../tools/MakerFeed.cpp" line="+20"/>
        <source>Der Downloadserver %1 ist nicht erreichbar (keine Verbindung oder keine Antwort innerhalb von %2 Sekunden).</source>
        <translation>The download server %1 cannot be reached (no connection or no answer within %2 seconds).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Downloadserver %1 hat die Anfrage abgelehnt (HTTP %2).</source>
        <translation>The download server %1 refused the request (HTTP %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Downloadserver %1 hat keine Antwort geschickt (Verbindung abgebrochen oder leere Antwort).</source>
        <translation>The download server %1 sent no answer (connection broken off or empty answer).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Antwort des Downloadservers %1 ist nicht lesbar: sie enthält keine Versionsangabe.</source>
        <translation>The answer of the download server %1 cannot be read: it contains no version.</translation>
    </message>
</context>
<context>
    <name>MarkerEdit</name>
    <message>
        <location filename="../../settings/MarkerEdit.cpp" line="+181"/>
        <source>Der Marker wurde nicht gelöscht.</source>
        <translation>The marker was not deleted.</translation>
    </message>
    <message>
        <location filename="../../settings/MarkerEdit.ui" line="+9"/>
        <source>Marker bearbeiten</source>
        <translation>Edit markers</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Neuer Marker...</source>
        <translation>New marker...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Auswahl ändern...</source>
        <translation>Change selection...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Auswahl löschen</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <location filename="../../settings/MarkerEdit.cpp" line="-126"/>
        <location line="+39"/>
        <source>Der Marker konnte nicht gespeichert werden.</source>
        <translation>The marker could not be saved.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Marker löschen</source>
        <translation>Delete marker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Möchtest Du den Marker - %1 - wirklich löschen?</source>
        <translation>Do you really want to delete the marker - %1 -?</translation>
    </message>
</context>
<context>
    <name>MarkerEditEdit</name>
    <message>
        <location filename="../../settings/MarkerEditEdit.ui" line="+12"/>
        <source>Marker bearbeiten</source>
        <translation>Edit marker</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Farbe auswählen...</source>
        <translation>Choose colour...</translation>
    </message>
</context>
<context>
    <name>MarktDe_Conversations</name>
    <message>
        <location filename="../../workers/conversations/ConversationRound.cpp" line="+98"/>
        <source>Neues Interessenten</source>
        <translation>New interested buyers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehrere Interessenten haben Dir zu Anzeigen geschrieben!</source>
        <translation>Several interested buyers have written to you about your ads!</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/ConversationStore.cpp" line="+65"/>
        <source>%1 (zuletzt geprüft %2)</source>
        <translation>%1 (last checked %2)</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/EbayKlConversations.cpp" line="+120"/>
        <location line="+69"/>
        <source>(Zugang ungültig)</source>
        <translation>(login invalid)</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>(Zugangsdaten falsch)</source>
        <translation>(wrong login details)</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/ShpockStream.cpp" line="+74"/>
        <source>shpock Login für %1 fehlgeschlagen, ungültige Antwort</source>
        <translation>shpock login for %1 failed, invalid reply</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shpock Fehler</source>
        <translation>shpock error</translation>
    </message>
    <message numerus="yes">
        <location line="+108"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf shpock</source>
        <translation>
            <numerusform>The ad has %n new watcher on shpock</numerusform>
            <numerusform>The ad has %n new watchers on shpock</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Die Anzeige hat %n Beobachter weniger auf shpock</source>
        <translation>
            <numerusform>The ad has %n fewer watcher on shpock</numerusform>
            <numerusform>The ad has %n fewer watchers on shpock</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/conversations/WillhabenConversations.cpp" line="+5"/>
        <source>hat einen Anhang gesendet</source>
        <translation>sent an attachment</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/MarktDe_Conversations.cpp" line="+41"/>
        <source>Nachrichtenabgleich</source>
        <translation>Message synchronisation</translation>
    </message>
</context>
<context>
    <name>MergeAds</name>
    <message>
        <location filename="../../adops/MergeAds.ui" line="+7"/>
        <source>Anzeigen zusammenführen</source>
        <translation>Merge ads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wähle aus, welche die Hauptanzeige ist</source>
        <translation>Choose which is the main ad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Achtung!</source>
        <translation>Caution!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Inhalte der anderen Anzeigen sind danach nicht mehr verfügbar</source>
        <translation>The contents of the other ads will no longer be available afterwards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Kategorie und Merkmale werden in die Hauptanzeige übernommen</source>
        <translation>The category and attributes are taken over into the main ad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>color: rgb(182, 0, 12);</source>
        <translation>color: rgb(182, 0, 12);</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>This cannot be undone!</translation>
    </message>
    <message>
        <location filename="../../adops/MergeAds.cpp" line="+110"/>
        <source>Die Anzeige konnte nicht gefunden werden</source>
        <translation>The ad could not be found</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Hauptanzeige ist nicht mehr vorhanden</source>
        <translation>The main ad no longer exists</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+65"/>
        <source>Die Anzeigen konnten nicht zusammengeführt werden: %1</source>
        <translation>The ads could not be merged: %1</translation>
    </message>
</context>
<context>
    <name>MessageTh</name>
    <message>
        <location filename="../../messages/MessageTh.cpp" line="+143"/>
        <source>Message with ID %1 not found</source>
        <translation>Message with ID %1 not found</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannter Fehler beim Senden der Nachricht</source>
        <translation>Unknown error while sending the message</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Konto mit der ID %1 wurde nicht gefunden</source>
        <translation>The account with the ID %1 was not found</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Es wurde keine Nachrichtenfunktion für die Plattform %1 gefunden</source>
        <translation>No message function was found for the platform %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation>The message could not be sent</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Geantwortet: %1</source>
        <translation>Replied: %1</translation>
    </message>
</context>
<context>
    <name>MySqlRestoreJob</name>
    <message>
        <location filename="../../tools/MySqlRestoreJob.cpp" line="+22"/>
        <source>die wiederhergestellten Einstellungen verbinden nicht mit MySQL</source>
        <translation>the restored settings do not connect to MySQL</translation>
    </message>
</context>
<context>
    <name>MySqlTableRestore</name>
    <message>
        <location filename="../../tools/MySqlTableRestore.cpp" line="+39"/>
        <source>Tabelle %1: %2</source>
        <translation>Table %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ist nicht lesbar: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ist keine Tabellensicherung</source>
        <translation>%1 is not a table backup</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: Zeile %2 konnte nicht übernommen werden</source>
        <translation>%1: row %2 could not be taken over</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 ist unvollständig oder beschädigt (Zeile %2: %3)</source>
        <translation>%1 is incomplete or damaged (line %2: %3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Sicherung enthält keine Tabellen der MySQL Datenbank</source>
        <translation>The backup holds no tables of the MySQL database</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Sicherung fehlen die Tabellen %1</source>
        <translation>The backup lacks the tables %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 von %2 Zeilen übernommen</source>
        <translation>%1 of %2 rows taken over</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Tabelle %1 hat nach der Wiederherstellung %2 Zeilen, die Sicherung %3</source>
        <translation>After the restore the table %1 has %2 rows, the backup %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Verbindung zur Datenbank wurde während der Wiederherstellung unterbrochen</source>
        <translation>The connection to the database was interrupted during the restore</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Die Verbindung zur Datenbank brach beim Abschluss der Wiederherstellung ab; nachgesehen: die Tabellen wurden nicht verändert</source>
        <translation>The connection to the database broke off as the restore was completed; looked up: the tables were not changed</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Tabelle %1 fehlt in der Datenbank</source>
        <translation>The table %1 is missing from the database</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Spalte %1 fehlt in der Tabelle %2</source>
        <translation>The column %1 is missing from the table %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Tabellen %1 der MySQL Datenbank nutzen eine Speicher-Engine ohne Transaktionen (etwa MyISAM oder Aria): eine abgebrochene Wiederherstellung ließe sie halb zurückgesetzt. Bitte stelle sie auf InnoDB um (ALTER TABLE &lt;Tabelle&gt; ENGINE=InnoDB) und wiederhole dann die Wiederherstellung.</source>
        <translation>The tables %1 of the MySQL database use a storage engine without transactions (such as MyISAM or Aria): an aborted restore would leave them half reset. Please convert them to InnoDB (ALTER TABLE &lt;table&gt; ENGINE=InnoDB) and then repeat the restore.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Trigger %1 der MySQL Datenbank konnten nicht beiseitegelegt werden, sie würden die wiederhergestellten Zeilen verändern. Bitte gib dem Benutzer der Datenbank das Recht TRIGGER und wiederhole dann die Wiederherstellung.</source>
        <translation>The triggers %1 of the MySQL database could not be set aside; they would change the restored rows. Please give the database user the TRIGGER privilege and then repeat the restore.</translation>
    </message>
    <message>
        <location line="-244"/>
        <location line="+61"/>
        <source>Stelle Tabelle %1 wieder her</source>
        <translation>Restoring table %1</translation>
    </message>
</context>
<context>
    <name>MySqlTransfer</name>
    <message>
        <location filename="../../db/MySqlTransfer.cpp" line="+102"/>
        <source>Beachte, dass alle Daten in der MySQL Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?</source>
        <translation>Note that all data in the MySQL database will be overwritten. This cannot be undone, are you sure?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beachte, dass alle Daten in der lokalen Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?</source>
        <translation>Note that all data in the local database will be overwritten. This cannot be undone, are you sure?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Übertrage Tabelle - %1 - (%2/%3)</source>
        <translation>Transferring table - %1 - (%2/%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Datenbankname darf nicht MySQL lauten, hierbei handelt es sich um eine Systemdatenbank. Lege eine eigene Datenbank an</source>
        <translation>The database name must not be MySQL, that is a system database. Create a database of your own</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Es konnte keine Verbindung hergestellt werden: %1</source>
        <translation>No connection could be made: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Kann die lokale Datenbank nicht öffnen</source>
        <translation>Cannot open the local database</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Logfile kann nicht erstellt werden</source>
        <translation>Log file cannot be created</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Übertrage Tabelle - %1 - (%2/%3) - Daten (%4/%5)</source>
        <translation>Transferring table - %1 - (%2/%3) - data (%4/%5)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Übertragungsfehler: %1</source>
        <translation>Transfer error: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Übertragung abgeschlossen, bitte neu starten</source>
        <translation>Transfer complete, please restart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übertragung abgeschlossen, entferne den Aktiv Haken und starte neu</source>
        <translation>Transfer complete, untick Active and restart</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n Datensätze konnten nicht übertragen werden.</source>
        <translation>
            <numerusform>%n record could not be transferred.</numerusform>
            <numerusform>%n records could not be transferred.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht übertragene Tabellen: %1</source>
        <translation>Tables not transferred: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details stehen in %1.</source>
        <translation>Details are in %1.</translation>
    </message>
</context>
<context>
    <name>NewSearch</name>
    <message>
        <location filename="../../searchagents/NewSearch.ui" line="+7"/>
        <source>Suche bearbeiten / anlegen</source>
        <translation>Edit / create search</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;h3&gt;Suchagent anlegen / bearbeiten&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Create / edit search agent&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hinterlege hier eine oder mehrere Such-URLs, diese kopierst Du aus dem Browser. Unterstützt werden: eBay Kleinanzeigen, willhaben.at, Quoka, shpock und markt.de</source>
        <translation>Enter one or more search URLs here, copied from your browser. Supported: eBay Kleinanzeigen, willhaben.at, Quoka, shpock and markt.de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mit welchem Namen soll Deine Suche in der Liste angezeigt werden?</source>
        <translation>Under which name should your search appear in the list?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchergebnisse mit folgenden Begriffen im Titel ignorieren</source>
        <translation>Ignore search results with these words in the title</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begriffe mit Komma trennen, ein * vor dem Begriff ignoriert Groß- und Kleinschreibung</source>
        <translation>Separate words with commas, a * before a word ignores upper and lower case</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause in Minuten zwischen den Aktualisierungen</source>
        <translation>Pause in minutes between updates</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Eigener Sound bei neu eingehenden Suchergebnissen (&lt;a href=&quot;https://freesound.org/&quot;&gt;kostenlose Sounds&lt;/a&gt;)</source>
        <translation>Own sound for new search results (&lt;a href=&quot;https://freesound.org/&quot;&gt;free sounds&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standardsound</source>
        <translation>Default sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Desktopbenachrichtigungen bei neuen Suchergebnissen anzeigen</source>
        <translation>Show desktop notifications for new search results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per E-Mail über neue Ergebnisse informieren</source>
        <translation>Notify about new results by e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suche ist aktiv</source>
        <translation>Search is active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehrere Begriffe mit Komma trennen, ein * vor dem Begriff ignoriert Groß- und Kleinschreibung</source>
        <translation>Separate several words with commas, a * before a word ignores upper and lower case</translation>
    </message>
    <message>
        <location filename="../../searchagents/NewSearch.cpp" line="+113"/>
        <source>Bitte eine Suchbezeichnung angeben</source>
        <translation>Please enter a name for the search</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitte eine URL angeben, die durchsucht werden kann</source>
        <translation>Please enter a URL that can be searched</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die SuchURL scheint nicht richtig zu sein, bitte prüfen</source>
        <translation>The search URL does not seem to be right, please check</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sound laden</source>
        <translation>Load sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Soundformate</source>
        <translation>All sound formats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wähle einen Sound aus</source>
        <translation>Choose a sound</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <location filename="../../adops/Outbox.cpp" line="+15"/>
        <source>Wird demnächst aktualisiert...</source>
        <translation>Will be updated shortly...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation>Will be published/updated shortly...</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>Das Inserieren von %n Anzeige(n) wurde unterbrochen. Es wird gerade geprüft, ob sie schon online sind; bis dahin werden sie weder erneut inseriert, gespeichert noch abgebrochen.</source>
        <translation>
            <numerusform>Publishing %n ad was interrupted. It is being checked whether it is already online; until then it is neither published again, saved nor cancelled.</numerusform>
            <numerusform>Publishing %n ads was interrupted. It is being checked whether they are already online; until then they are neither published again, saved nor cancelled.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bei diesen Anzeigen wurde das Inserieren unterbrochen, und die Plattform lässt nicht prüfen, ob sie schon online sind:

%1

Sie können auf der genannten Plattform schon online sein. Prüfe das dort, bevor Du sie freigibst, sonst sind sie womöglich doppelt online. Trotzdem freigeben?</source>
        <translation>Publishing these ads was interrupted, and the platform does not let us check whether they are already online:

%1

They may already be online on the platform named. Check there before you release them, otherwise they may end up online twice. Release them anyway?</translation>
    </message>
</context>
<context>
    <name>OwnAdsReader</name>
    <message>
        <location filename="../../workers/OwnAdsReader.cpp" line="+125"/>
        <source>Das Konto ist nicht angemeldet</source>
        <translation>The account is not logged in</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+20"/>
        <location line="+6"/>
        <location line="+24"/>
        <location line="+15"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+19"/>
        <source>Die Anzeigenliste ist unvollständig</source>
        <translation>The list of ads is incomplete</translation>
    </message>
</context>
<context>
    <name>PauseAction</name>
    <message>
        <location filename="../../adops/PauseAction.cpp" line="+51"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>The account of the ad no longer exists</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reservieren auf %1 fehlgeschlagen: %2</source>
        <translation>Reserving on %1 failed: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fortsetzen auf %1 fehlgeschlagen: %2</source>
        <translation>Resuming on %1 failed: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige wurde auf %1 reserviert</source>
        <translation>The ad was reserved on %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>The ad was resumed on %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wurde auf %1 manuell reserviert</source>
        <translation>was reserved manually on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 manuell fortgesetzt</source>
        <translation>was resumed manually on %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; wurde reserviert.</source>
        <translation>&quot;%1&quot; was reserved.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;%1&quot; wurde fortgesetzt.</source>
        <translation>&quot;%1&quot; was resumed.</translation>
    </message>
</context>
<context>
    <name>PeerWait</name>
    <message>
        <location filename="../../widgets/PeerWait.cpp" line="+18"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PicturePreparer</name>
    <message>
        <location filename="../../platforms/PicturePreparer.cpp" line="+56"/>
        <source>Das vorbereitete Bild %1 kann nicht gelesen werden</source>
        <translation>The prepared picture %1 cannot be read</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Das Bild %1 kann nicht geöffnet werden: %2</source>
        <translation>The picture %1 cannot be opened: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Das Bild %1 kann nicht gelesen werden (%2)</source>
        <translation>The picture %1 cannot be read (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das Bild %1 ist zu groß</source>
        <translation>The picture %1 is too large</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Das Bild %1 kann nicht gedreht werden</source>
        <translation>The picture %1 cannot be rotated</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Ordner für temporäre Bilder %1 ist nicht vorhanden</source>
        <translation>The folder for temporary pictures %1 does not exist</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das Bild %1 kann nicht zwischengespeichert werden: %2</source>
        <translation>The picture %1 cannot be stored temporarily: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Bild %1 kann nicht als JPEG gespeichert werden: %2</source>
        <translation>The picture %1 cannot be saved as JPEG: %2</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <location filename="../../editor/PictureWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Bild laden</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bild in externem Betrachtungsprogramm öffnen</source>
        <translation>Open picture in an external viewer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../../editor/PictureWidget.cpp" line="+209"/>
        <source>Bilddatei(en) laden</source>
        <translation>Load picture file(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>All picture formats</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wähle ein Bild aus</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Es können nur Bilddateien von diesem Computer abgelegt werden.</source>
        <translation>Only picture files from this computer can be dropped.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Das abgelegte Bild konnte nicht übernommen werden.</source>
        <translation>The dropped picture could not be taken.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das abgelegte Bild konnte nicht gespeichert werden.</source>
        <translation>The dropped picture could not be saved.</translation>
    </message>
</context>
<context>
    <name>PlatformReset</name>
    <message>
        <location filename="../../adops/PlatformReset.cpp" line="+65"/>
        <source>Neu inserieren</source>
        <translation>List again</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige scheint auf %1 nicht mehr aktiv zu sein, möchtest Du sie neu inserieren?</source>
        <translation>The ad no longer seems to be active on %1. Do you want to list it again?</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Die Anzeige kann nicht zurückgesetzt werden, da sie noch aktiv ist. Um die Anzeige neu zu inserieren, musst Du sie zuvor beenden</source>
        <translation>The ad cannot be reset because it is still active. To list the ad again, you have to end it first</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeige neu inserieren</source>
        <translation>List ad again</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll die Anzeige nach dem Zurücksetzen wieder aktiviert und neu inseriert werden?</source>
        <translation>Shall the ad be resumed and listed again after the reset?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Das Zurücksetzen konnte nicht gespeichert werden: %1</source>
        <translation>The reset could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>PresentAds</name>
    <message>
        <location filename="../../db/PresentAds.cpp" line="+69"/>
        <source>die Tabellen tragen die Marke einer früheren Wiederherstellung</source>
        <translation>the tables carry the mark of an earlier restore</translation>
    </message>
</context>
<context>
    <name>PriceHelpers</name>
    <message>
        <location filename="../../common/PriceHelpers.cpp" line="+122"/>
        <source> VB</source>
        <translation> or best offer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zu verschenken</source>
        <translation>For free</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tauschen</source>
        <translation>Swap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bester Preis</source>
        <translation>Best price</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <location filename="../PrivacyDialog.ui" line="+26"/>
        <source>Kalvento Nutzungsbedingungen und Datenschutz</source>
        <translation>Kalvento terms of use and data protection</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta charset=&quot;utf-8&quot;/&gt;&lt;/head&gt;&lt;body&gt;
&lt;h2&gt;Kalvento Nutzungsbedingungen und Datenschutz&lt;/h2&gt;
&lt;h3&gt;Was Kalvento tut&lt;/h3&gt;
&lt;p&gt;Kalvento speichert Deine Anzeigen und Nachrichten auf Deinem eigenen Computer und führt dort die Funktionen der Anzeigenmärkte aus: Anzeigen einstellen, pausieren, verlängern, beenden sowie Nachrichten lesen und beantworten.&lt;/p&gt;
&lt;h3&gt;Der Vermittlungsdienst&lt;/h3&gt;
&lt;p&gt;Anfragen an eBay Kleinanzeigen laufen über unseren Vermittlungsdienst. Er leitet sie weiter und gibt Dir die Ergebnisse zurück. Dabei erhält er Deine IP-Adresse, die Art der Anfrage und ihren Inhalt. Gespeichert werden davon nur die IP-Adresse mit der Art der Anfrage und der numerischen Kennung des Kontos, für 90 Tage und allein, um Betrug zu verhindern.&lt;/p&gt;
&lt;p&gt;Anzahl und Kennungen von Konten geben wir nur in offensichtlichen Fällen von Betrug an eBay Kleinanzeigen weiter.&lt;/p&gt;
&lt;h3&gt;Protokolldateien unseres Servers&lt;/h3&gt;
&lt;p&gt;Die Protokolldateien unseres Servers enthalten die IP-Adresse, Datum und Uhrzeit, den abgerufenen Inhalt, die verweisende Seite und die Art des Browsers. Sie werden nach 90 Tagen gelöscht und nicht für Werbezwecke ausgewertet.&lt;/p&gt;
&lt;h3&gt;Löschung Deiner Daten&lt;/h3&gt;
&lt;p&gt;Deine Anzeigen, Nachrichten und Einstellungen liegen in Deinem Datenverzeichnis. Löschst Du dieses Verzeichnis, sind alle bei Dir gespeicherten Daten entfernt. Die beim Vermittlungsdienst gespeicherten Angaben werden nach 90 Tagen von selbst gelöscht; auf Wunsch löschen wir sie sofort.&lt;/p&gt;
&lt;h3&gt;Kontakt&lt;/h3&gt;
&lt;p&gt;Tessarok, Kalvento Support, E-Mail: support@kalvento.de&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta charset=&quot;utf-8&quot;/&gt;&lt;/head&gt;&lt;body&gt;
&lt;h2&gt;Kalvento terms of use and data protection&lt;/h2&gt;
&lt;h3&gt;What Kalvento does&lt;/h3&gt;
&lt;p&gt;Kalvento keeps your ads and messages on your own computer and performs the functions of the marketplaces there: publishing, pausing, extending and ending ads, and reading and answering messages.&lt;/p&gt;
&lt;h3&gt;The relay service&lt;/h3&gt;
&lt;p&gt;Requests to eBay Kleinanzeigen pass through our relay service. It forwards them and returns the results to you. In doing so it receives your IP address, the kind of request and its content. Of these only the IP address with the kind of request and the account&apos;s numeric id are kept, for 90 days and solely to prevent fraud.&lt;/p&gt;
&lt;p&gt;We pass account counts and ids on to eBay Kleinanzeigen only in obvious cases of fraud.&lt;/p&gt;
&lt;h3&gt;Our server&apos;s log files&lt;/h3&gt;
&lt;p&gt;Our server&apos;s log files hold the IP address, date and time, the content requested, the referring page and the kind of browser. They are deleted after 90 days and not analysed for marketing.&lt;/p&gt;
&lt;h3&gt;Deleting your data&lt;/h3&gt;
&lt;p&gt;Your ads, messages and settings are in your data folder. Deleting that folder removes all data stored on your computer. The details kept by the relay service are deleted by themselves after 90 days; on request we delete them at once.&lt;/p&gt;
&lt;h3&gt;Contact&lt;/h3&gt;
&lt;p&gt;Tessarok, Kalvento Support, E-Mail: support@kalvento.de&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ich habe die Bedingungen gelesen, ggf. ausgedruckt oder gespeichert</source>
        <translation>I have read the terms and printed or saved them if needed</translation>
    </message>
    <message>
        <location filename="../PrivacyDialog.cpp" line="+13"/>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einverstanden</source>
        <translation>I agree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf keinen Fall</source>
        <translation>No way</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PrivateChats</name>
    <message>
        <location filename="../../community/PrivateChats.cpp" line="+31"/>
        <source>Dieser Nutzer akzeptiert keine Direktnachrichten</source>
        <translation>This user does not accept direct messages</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Um private Nachrichten zu senden, musst Du selbst Nachrichten akzeptieren. Klicke auf Community, Community Einstellungen, um diese zu aktivieren</source>
        <translation>To send private messages you must accept messages yourself. Click Community, Community settings to turn them on</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Der private Chat wird geöffnet...</source>
        <translation>Opening the private chat...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An diesen Benutzer können keine Nachrichten gesendet werden</source>
        <translation>Messages cannot be sent to this user</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Privater Chat</source>
        <translation>Private chat</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Chat konnte aufgrund eines Fehlers nicht geöffnet werden: %1</source>
        <translation>The chat could not be opened because of an error: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chat konnte aufgrund eines Fehlers nicht geöffnet werden</source>
        <translation>The chat could not be opened because of an error</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../LanguageLoader.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <location filename="../../messages/QuestionDialog.ui" line="+6"/>
        <source>Anfrage stellen</source>
        <translation>Send enquiry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über welches Konto soll angefragt werden</source>
        <translation>Which account should send the enquiry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deine Anfrage *</source>
        <translation>Your enquiry *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein Name *</source>
        <translation>Your name *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deine Telefonnummer</source>
        <translation>Your phone number</translation>
    </message>
    <message>
        <location filename="../../messages/QuestionDialog.cpp" line="+46"/>
        <source>Anfrage zu %1</source>
        <translation>Enquiry about %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Text aus Vorlage wählen...</source>
        <translation>Choose text from template...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vorlagen bearbeiten</source>
        <translation>Edit templates</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Du musst einen Namen angeben, was soll Dein Gegenüber denken :)</source>
        <translation>You have to give a name, what would the other side think :)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du musst eine Anfrage hinterlegen, auf was soll Dein Gegenüber antworten?</source>
        <translation>You have to write an enquiry, what should the other side answer?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das ausgewähle Konto ist nicht mehr vorhanden</source>
        <translation>The selected account no longer exists</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Diese Anfrage ist vielleicht schon beim Verkäufer angekommen (das Senden wurde abgebrochen). Sieh in Deinen Nachrichten nach; um noch einmal zu fragen, ändere den Text.</source>
        <translation>This enquiry may already have reached the seller (sending was cancelled). Check your messages; to ask again, change the text.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Anfrage wird an den Verkäufer gesendet...</source>
        <translation>Sending the enquiry to the seller...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Antwort auf die Anfrage ist ausgeblieben (%1). Die Anfrage ist vielleicht trotzdem schon beim Verkäufer angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal fragst.</source>
        <translation>The answer to the enquiry did not arrive (%1). The enquiry may still have reached the seller; check your messages before you ask again.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das Senden wurde abgebrochen. Die Anfrage ist vielleicht trotzdem schon beim Verkäufer angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal fragst.</source>
        <translation>Sending was cancelled. The enquiry may have reached the seller anyway; check your messages before you ask again.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <location line="+12"/>
        <source>Nachricht konnte nicht gesendet werden</source>
        <translation>Message could not be sent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anfragen für diese Plattform werden derzeit noch nicht unterstüzt</source>
        <translation>Enquiries are not yet supported for this platform</translation>
    </message>
</context>
<context>
    <name>RestoredDatabaseCheck</name>
    <message>
        <location filename="../../tools/RestoredDatabaseCheck.cpp" line="+88"/>
        <source>Die Sicherung enthält keine Datenbank</source>
        <translation>The backup contains no database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datenbank der Sicherung ist leer (0 Byte): %1</source>
        <translation>The backup&apos;s database is empty (0 bytes): %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sie lässt sich nicht öffnen.</source>
        <translation>it cannot be opened.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>die Prüfung ihrer Seiten hat Fehler gefunden.</source>
        <translation>the check of its pages found errors.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>ihre Tabellen lassen sich nicht lesen.</source>
        <translation>its tables cannot be read.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>sie enthält keine Tabellen</source>
        <translation>it contains no tables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sie ist keine Datenbank von Kalvento, es fehlt: %1</source>
        <translation>it is not a Kalvento database; missing: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ihr fehlen Spalten, die dieses Programm braucht und nicht ergänzen kann: %1</source>
        <translation>it lacks columns this program needs and cannot add: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Datenbank der Sicherung (%1) lässt sich nicht verwenden: %2</source>
        <translation>The backup&apos;s database (%1) cannot be used: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Sicherung stammt von einer neueren Kalvento-Version: ihre Datenbank hat die Version %1, dieses Programm kennt bis Version %2. Bitte installiere zuerst die neueste Kalvento-Version und stelle die Sicherung dann wieder her.</source>
        <translation>The backup comes from a newer Kalvento version: its database has version %1, this program knows up to version %2. Please install the latest Kalvento version first and then restore the backup.</translation>
    </message>
</context>
<context>
    <name>RestoredPublications</name>
    <message>
        <location filename="../../workers/publishing/RestoredPublications.cpp" line="+48"/>
        <source>Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon online gegangen. Das wird geprüft: hat das Konto dort eine Anzeige, die keiner Anzeige hier gehört, entscheidest Du, außer sie passt genau zu dieser Anzeige und keiner anderen; gesendet wird sie erst, wenn dort keine solche ist.</source>
        <translation>Restored from a backup: the ad may have gone online since. This is being checked: if the account has an ad there that belongs to no ad here, you decide, unless it matches exactly this ad and no other; it is sent only if there is no such ad there.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon auf %1 online gegangen, und das kann hier nicht geprüft werden. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Restored from a backup: the ad may have gone online on %1 since, and this cannot be checked here. Check it there and then release the ad with &quot;Erneut probieren&quot; or &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>die Vormerkungen der Veröffentlichungen in %1 sind nicht lesbar</source>
        <translation>the publication records in %1 cannot be read</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>die Vormerkungen der Veröffentlichungen in %1 können nicht geschrieben werden</source>
        <translation>the publication records in %1 cannot be written</translation>
    </message>
</context>
<context>
    <name>Sale</name>
    <message>
        <location filename="../../adops/Sale.cpp" line="+41"/>
        <source>wurde auf %1 für %2 verkauft</source>
        <translation>was sold on %1 for %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Verkauf von &quot;%1&quot; wurde nicht eingetragen: %2</source>
        <translation>The sale of &quot;%1&quot; was not recorded: %2</translation>
    </message>
</context>
<context>
    <name>SaveAsMenu</name>
    <message>
        <location filename="../../widgets/SaveAsMenu.cpp" line="+11"/>
        <source>Anhang speichern...</source>
        <translation>Save attachment...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wo soll ich den Anhang speichern?</source>
        <translation>Where shall I save the attachment?</translation>
    </message>
</context>
<context>
    <name>SearchAgentActions</name>
    <message>
        <location filename="../SearchAgentActions.cpp" line="+108"/>
        <source>Für einen Suchagenten benötigst Du ein aktives Konto auf einer beliebigen Kleinanzeigen Plattform</source>
        <translation>For a search agent you need an active account on any classifieds platform</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Neue Suche angelegt</source>
        <translation>New search created</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+292"/>
        <source>Die neuen Suchergebnisse folgen mit der nächsten Aktualisierung</source>
        <translation>The new search results follow with the next update</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Es gibt keinen Suchagenten, der geleert werden könnte.</source>
        <translation>There is no search agent that could be emptied.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Räume %1 auf</source>
        <translation>Cleaning up %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+147"/>
        <source>Suchagent aufräumen</source>
        <translation>Clean up search agent</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Die Suchagenten wurden geleert</source>
        <translation>The search agents have been emptied</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Überwachen</source>
        <translation>Watch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Möchtest Du eine Überwachung für die ausgewählten Käufer einrichten?</source>
        <translation>Do you want to set up watching for the selected sellers?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Dieser Marktplatz wird noch nicht unterstützt</source>
        <translation>This marketplace is not supported yet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Anzeigen der Anbieter werden abgefragt...</source>
        <translation>Reading the sellers&apos; ads...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Dieser Nutzer kann nicht überwacht werden, Bestandsliste nicht gefunden</source>
        <translation>This user cannot be watched, listing page not found</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Den Nutzer %1 überwachen wir bereits</source>
        <translation>We are already watching the user %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeigen von %1</source>
        <translation>Ads of %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Nutzer %1 wird überwacht</source>
        <translation>The user %1 is being watched</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Es wurden %n alte Anzeigen aus dem Suchagenten gelöscht</source>
        <translation>
            <numerusform>%n old ad was deleted from the search agent</numerusform>
            <numerusform>%n old ads were deleted from the search agent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchAgentIds</name>
    <message>
        <location filename="../../db/SearchAgentIds.cpp" line="+68"/>
        <source>Es können keine weiteren Suchagenten angelegt werden: alle %1 Plätze sind belegt. Lösche zuerst einen Suchagenten, den Du nicht mehr brauchst.</source>
        <translation>No more search agents can be created: all %1 slots are taken. First delete a search agent you no longer need.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Suchagent konnte nicht gespeichert werden: %1</source>
        <translation>The search agent could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>SearchAgentSetup</name>
    <message>
        <location filename="../../searchagents/SearchAgentSetup.ui" line="+8"/>
        <source>Einstellungen zum Suchagenten</source>
        <translation>Search agent settings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemeine Einstellungen</source>
        <translation>General settings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folgende Begriffe für alle Agenten ignorieren</source>
        <translation>Ignore these words for all agents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einzelne Begriffe mit Komma trennen, Groß- und Kleinschreibung wird beachtet</source>
        <translation>Separate single words with commas, upper and lower case matter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Begriffe, die mit einem * beginnen werden unabhängig von Groß- und Kleinschreibung geprüft</source>
        <translation>Words starting with a * are checked regardless of upper and lower case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigenduplikate verhindern, sofern diese in verschiedenen Agenten vorkommen</source>
        <translation>Prevent duplicate ads when they appear in different agents</translation>
    </message>
    <message>
        <location filename="../../searchagents/SearchAgentSetup.cpp" line="+33"/>
        <source>Die Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>The settings could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>SearchAndReplace</name>
    <message>
        <location filename="../../adops/SearchAndReplace.ui" line="+6"/>
        <source>Suchen und Ersetzen</source>
        <translation>Search and replace</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In folgenden Feldern</source>
        <translation>In these fields</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Suche nach</source>
        <translation>Search for</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ersetzen durch</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Einstellungsmöglichkeiten</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groß- und Kleinschreibung ignorieren</source>
        <translation>Ignore upper and lower case</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bei leerer Suche vor Text einfügen</source>
        <translation>Empty search: insert before the text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bei leerer Suche nach Text einfügen</source>
        <translation>Empty search: insert after the text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Hinweis:&lt;/b&gt; Dieser Vorgang kann nicht rückgängig gemacht werden! Sichere Deine Daten.</source>
        <translation>&lt;b&gt;Note:&lt;/b&gt; This cannot be undone! Back up your data.</translation>
    </message>
    <message>
        <location filename="../../adops/SearchAndReplace.cpp" line="+35"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strasse</source>
        <translation>Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Freifeld %1</source>
        <translation>Custom field %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Bild %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Markierung %%%% darf nur einmal am Anfang oder am Ende des Suchbegriffs stehen</source>
        <translation>The marker %%%% may only stand once at the start or at the end of the search term</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Du musst mindestens ein Feld auswählen, in dem Inhalte ersetzt werden sollen</source>
        <translation>You must choose at least one field in which contents are to be replaced</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Suchbegriff und der Ergebnistext können nicht beide leer sein</source>
        <translation>The search term and the replacement text cannot both be empty</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n Anzeige(n) wurden geändert</source>
        <translation>
            <numerusform>%n ad was changed</numerusform>
            <numerusform>%n ads were changed</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Anzeigen konnten nicht gelesen werden: %1</source>
        <translation>The ads could not be read: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Preis der Anzeige %1 wäre danach keine ganze Zahl: %2</source>
        <translation>The price of the ad %1 would then not be a whole number: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+196"/>
        <source>Abgebrochen: %n Anzeige(n) wurden geändert, die übrigen sind unverändert.</source>
        <translation>
            <numerusform>Cancelled: %n ad was changed, the others are unchanged.</numerusform>
            <numerusform>Cancelled: %n ads were changed, the others are unchanged.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Änderung konnte nicht gespeichert werden: %1</source>
        <translation>The change could not be saved: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Anzeige(n) wurden geändert, die übrigen sind unverändert.</source>
        <translation>
            <numerusform>%n ad was changed, the others are unchanged.</numerusform>
            <numerusform>%n ads were changed, the others are unchanged.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-45"/>
        <source>wurde per Suchen und Ersetzen geändert, Feld %1</source>
        <translation>was changed by search and replace, field %1</translation>
    </message>
</context>
<context>
    <name>SearchResultFiler</name>
    <message>
        <location filename="../../searchagents/SearchResultFiler.cpp" line="+408"/>
        <source>%1 für %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Gefundene Anzeigen wurden nicht aktualisiert:</source>
        <translation>Ads found were not updated:</translation>
    </message>
</context>
<context>
    <name>SecondListing</name>
    <message>
        <location filename="../../workers/adsync/SecondListing.cpp" line="+61"/>
        <source>&quot;%1&quot; (noch ohne Nummer, zurückgehalten)</source>
        <translation>&quot;%1&quot; (no number yet, held back)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; (AnzNr %2)</source>
        <translation>&quot;%1&quot; (ad no. %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start unbekannt</source>
        <translation>start unknown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AnzNr %1 (&quot;%2&quot;, %3 €, %4)</source>
        <translation>no. %1 (&quot;%2&quot;, €%3, %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auf %1 wurde die Anzeige %2 neu eingelesen. Titel und Preis hat auch %3: vielleicht ist sie doppelt online. Prüfe das dort und beende die überzählige.</source>
        <translation>On %1 the ad %2 was read in as new. %3 has the same title and price: it may be online twice. Check this there and end the surplus one.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auf %1 ist die Anzeige %2 online. Sie kann zu %3 gehören und wird nicht eingelesen, solange diese zurückgehalten ist. Prüfe das dort und gib die Anzeige dann frei.</source>
        <translation>On %1 the ad %2 is online. It may belong to %3 and is not read in while that one is held back. Check this there and then release the ad.</translation>
    </message>
</context>
<context>
    <name>ServerReachability</name>
    <message>
        <location filename="../../db/ServerReachability.cpp" line="+37"/>
        <source>Was gespeichert ist, bleibt auf dem Server erhalten; ein offenes Bearbeitungsfenster behält seinen Text, bis Du wieder speichern kannst. Die Verbindung wird von selbst wieder hergestellt, sobald der Server antwortet.</source>
        <translation>What is saved stays on the server; an open editor keeps its text until you can save again. The connection is restored by itself as soon as the server answers.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Verbindung zum Datenbankserver %1 steht wieder.</source>
        <translation>The connection to the database server %1 is back.</translation>
    </message>
</context>
<context>
    <name>ServerSession</name>
    <message>
        <location filename="../../db/ServerSession.cpp" line="+151"/>
        <source>Die abgebrochene Verbindung zum Datenbankserver läuft dort noch. Was sie zuletzt ändern sollte, lässt sich erst nachsehen, wenn sie beendet ist; bitte versuche es gleich noch einmal.</source>
        <translation>The interrupted connection to the database server is still running there. What it was last meant to change can only be looked up once it has ended; please try again in a moment.</translation>
    </message>
</context>
<context>
    <name>SessionTls</name>
    <message>
        <location filename="../../db/SessionTls.cpp" line="+474"/>
        <source>Die Verbindung zum Datenbankserver %1 wurde getrennt: verlangt ist eine verschlüsselte Verbindung (tls=true in mysql.setup), sie kam aber unverschlüsselt zustande. Entweder bietet der Server kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Vor dieser Prüfung ging nur die Anmeldung unverschlüsselt über das Netz: Benutzername, Datenbankname und die aus dem Passwort berechnete Antwort auf die Anmeldefrage des Servers, nicht das Passwort selbst. Wer die Verschlüsselung entfernt hat, kann diese eine Anmeldung selbst nutzen; ändere im Zweifel das Passwort. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation>The connection to the database server %1 was closed: an encrypted connection is required (tls=true in mysql.setup), but it was made unencrypted. Either the server offers no TLS, or someone on the way removed the encryption. Before this check only the log-in crossed the network unencrypted: the user name, the database name and the answer to the server&apos;s log-in challenge computed from the password, not the password itself. Whoever removed the encryption can use this one log-in himself; if in doubt, change the password. No data were read or written over this connection.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: verlangt ist eine verschlüsselte Verbindung (tls=true in mysql.setup), die Verbindung ist aber unverschlüsselt. Entweder bietet der Server kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Weder das Passwort noch die daraus berechnete Antwort auf die Anmeldefrage des Servers wurde gesendet. Benutzername und Datenbankname können unverschlüsselt über das Netz gegangen sein. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation>The log-in to the database server %1 was given up: an encrypted connection is required (tls=true in mysql.setup), but the connection is unencrypted. Either the server offers no TLS, or someone on the way removed the encryption. Neither the password nor the answer to the server&apos;s log-in challenge computed from it was sent. The user name and the database name may have crossed the network unencrypted. No data were read or written over this connection.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: der Server verlangt das Passwort im Klartext, die Verbindung ist aber nicht verschlüsselt. Das Passwort wurde nicht gesendet. Schalte TLS ein (tls=true in mysql.setup) oder lass den Benutzer am Server ein anderes Anmeldeverfahren nutzen.</source>
        <translation>The log-in to the database server %1 was given up: the server asks for the password in plain text, but the connection is not encrypted. The password was not sent. Switch TLS on (tls=true in mysql.setup) or have the user on the server use another log-in method.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: das Anmeldeverfahren des Servers verschlüsselt das Passwort mit dem Schlüssel des Servers, und den müsste der Server über die unverschlüsselte Verbindung schicken, wo ihn jeder auf dem Weg unterschieben kann. Das Passwort wurde nicht gesendet. Schalte TLS ein (tls=true in mysql.setup) oder trage in mysql.setup unter serverpublickey die Datei mit dem öffentlichen Schlüssel des Servers ein.</source>
        <translation>The log-in at the database server %1 was given up: the server&apos;s log-in method enciphers the password with the server&apos;s key, and the server would have to send that key over the unencrypted connection, where anyone on the way can slip in another. The password was not sent. Switch on TLS (tls=true in mysql.setup) or enter the file with the server&apos;s public key under serverpublickey in mysql.setup.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das Zertifikat des Datenbankservers ist nicht auf %1 ausgestellt. Die Verbindung wurde vor der Anmeldung abgebrochen, das Passwort wurde nicht gesendet. Trage in mysql.setup unter hostname den Namen ein, auf den das Zertifikat des Servers ausgestellt ist.</source>
        <translation>The database server&apos;s certificate was not issued for %1. The connection was given up before the log-in; the password was not sent. Enter under hostname in mysql.setup the name the server&apos;s certificate was issued for.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Verbindung zum Datenbankserver %1 wurde getrennt: ob sein Zertifikat auf diesen Namen ausgestellt ist, wurde nicht geprüft. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation>The connection to the database server %1 was closed: whether its certificate was issued for this name was not checked. No data were read or written over this connection.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Datenbankserver %1 zeigt ein Zertifikat, dem dieser Rechner nicht vertraut. Die Verbindung wurde nicht aufgebaut. Trage in mysql.setup unter tlsca die Datei der Zertifizierungsstelle ein, die das Zertifikat des Servers ausgestellt hat.</source>
        <translation>The database server %1 shows a certificate this computer does not trust. The connection was not made. Enter in mysql.setup under tlsca the file of the certificate authority that issued the server&apos;s certificate.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die verschlüsselte Verbindung zum Datenbankserver %1 kam nicht zustande (TLS). Die Verbindung wurde nicht aufgebaut.</source>
        <translation>The encrypted connection to the database server %1 could not be made (TLS). The connection was not made.</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <location filename="../../settings/SettingsLock.cpp" line="+22"/>
        <source>Passworteingabe</source>
        <translation>Password entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitte Passwort eingeben</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das eingegegebene Passwort war leider nicht richtig</source>
        <translation>Unfortunately the password entered was not correct</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <location filename="../../settings/Setup.ui" line="+30"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entsperren</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Konten</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Übersicht der eingerichteten Konten</source>
        <translation>Overview of the accounts set up</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+811"/>
        <source>Konto löschen</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <location line="-788"/>
        <source>Neues Konto hinzufügen</source>
        <translation>Add new account</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeigen allgemein</source>
        <translation>Ads in general</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei Auswahl eines Ordners Anzeigen aus allen Unterordnern anzeigen</source>
        <translation>When a folder is selected, show ads from all subfolders</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bei Auswahl des &quot;Aktiv&quot; Ordners Anzeigen aus allen Unterordnern anzeigen</source>
        <translation>When the &quot;Active&quot; folder is selected, show ads from all subfolders</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kontenauswahlliste in der Hauptübersicht anzeigen</source>
        <translation>Show the account list in the main view</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anwendung in Tray minimieren</source>
        <translation>Minimise the application to the tray</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anzeigen mit einer Restlaufzeit von 7 Tagen automatisch verlängern</source>
        <translation>Automatically extend ads with 7 days left</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Konten automatisch synchronisieren (neue Anzeigen, Status bestehender Anzeigen...)</source>
        <translation>Synchronise accounts automatically (new ads, state of existing ads...)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kleinanzeigen PRO Premium (Titel bis zu 200 Zeichen)</source>
        <translation>kleinanzeigen PRO Premium (titles up to 200 characters)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Passwortschutz für Einstellungen</source>
        <translation>Password protection for the settings</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dark-Mode nutzen (Neustart erforderlich)</source>
        <translation>Use dark mode (restart required)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Eigenen Browser festlegen</source>
        <translation>Set your own browser</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Aktuelle Auwahl entfernen und Standardbrowser nutzen</source>
        <translation>Remove the current choice and use the default browser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Testen...</source>
        <translation>Test...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sauberkeit</source>
        <translation>Clean-up</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anzeigen älter als 7 Tage automatisch aus dem Suchagent löschen</source>
        <translation>Automatically delete ads older than 7 days from the search agent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vorlage nach erfolgreichem inserieren löschen</source>
        <translation>Delete the template after successful listing</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zielverzeichnis für Datensicherungen</source>
        <translation>Target folder for backups</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Datenverzeichnis ändern (nicht in der MySQL Version ändern)</source>
        <translation>Change the data folder (do not change in the MySQL version)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Benachrichtigungen</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Desktopbenachrichtigungen anzeigen</source>
        <translation>Show desktop notifications</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aktualisierte oder neue Konversationen als eigenes Popup-Fenster anzeigen</source>
        <translation>Show updated or new conversations in a pop-up window of their own</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PopUps für Nachrichten anzeigen, die älter sind</source>
        <translation>Show pop-ups for older messages</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Töne</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Suchagent</source>
        <translation>Search agent</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+66"/>
        <source>Standardsound abspielen</source>
        <translation>Play the default sound</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+113"/>
        <source>Nachrichten</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>E-Mail Benachrichtigung</source>
        <translation>E-mail notification</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Per E-Mail über neue Suchergebnisse informieren</source>
        <translation>Report new search results by e-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Benachrichtigungen an folgende E-Mailadresse senden:</source>
        <translation>Send notifications to this e-mail address:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Hier findest Du die Möglichkeit, Vorlagen für Nachrichten anzulegen</source>
        <translation>Here you can create templates for messages</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Neue Vorlage</source>
        <translation>New template</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+114"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Vorlage löschen</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Schnittstellen</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Übersicht der externen Datenquellen</source>
        <translation>Overview of the external data sources</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>WaWi Schnittstelle</source>
        <translation>Inventory system interface</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>JTL Wawi</source>
        <translation>JTL Wawi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>plentymarkets</source>
        <translation>plentymarkets</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Afterbuy</source>
        <translation>Afterbuy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>tricoma</source>
        <translation>tricoma</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../settings/SetupInterfaces.cpp" line="+276"/>
        <location line="+56"/>
        <source>Deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Aktualisierung in Minuten</source>
        <translation>Refresh in minutes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mindestens 15 Minuten</source>
        <translation>At least 15 minutes</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Shop Schnittstelle</source>
        <translation>Shop interface</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>eBay</source>
        <translation>eBay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Magento</source>
        <translation>Magento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shopware 5</source>
        <translation>Shopware 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shopware 6</source>
        <translation>Shopware 6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gambio</source>
        <translation>Gambio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WooCommerce</source>
        <translation>WooCommerce</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PrestaShop</source>
        <translation>PrestaShop</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shopify</source>
        <translation>shopify</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>EuroStocks</source>
        <translation>EuroStocks</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eigene</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Makros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Globale Texte als Makro oder Kürzel für Beschreibungen</source>
        <translation>Global texts as macros or shortcuts for descriptions</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Neues Makro anlegen</source>
        <translation>Create new macro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Makro ändern</source>
        <translation>Change macro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Makro löschen</source>
        <translation>Delete macro</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../settings/Setup.cpp" line="+85"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Du kannst Makros in Beschreibungen oder Nachrichten mit Eingabe des Kürzels und drücken der Return Taste verwenden. Auch in Vorlagen als $name$ fest hinterlegen.</source>
        <translation>You can use macros in descriptions or messages by typing the shortcut and pressing Return. You can also put them into templates as $name$.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gib Dir einen beliebigen Nickname</source>
        <translation>Choose any nickname</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Schütze Deinen Namen mit einem Passwort</source>
        <translation>Protect your name with a password</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Profilbild</source>
        <translation>Profile picture</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Wähle Dein Profilbild aus...</source>
        <translation>Choose your profile picture...</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../settings/SetupOptionControls.cpp" line="+294"/>
        <source>Optimale Auflösung: 128x128, die Bildgröße darf 100kb nicht übersteigen.</source>
        <translation>Best resolution: 128x128, the picture must not exceed 100kb.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Speichern und anmelden / registrieren</source>
        <translation>Save and log in / register</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Private Nachrichten zulassen</source>
        <translation>Allow private messages</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Profilbilder anzeigen</source>
        <translation>Show profile pictures</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>MySQL</source>
        <translation>MySQL</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>MySQL aktivieren</source>
        <translation>Enable MySQL</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>MySQL Hosting bei uns abonnieren (optional)</source>
        <translation>Subscribe to MySQL hosting with us (optional)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Host (IP/Hostname)</source>
        <translation>Host (IP/host name)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>z.B. die IP-Adresse des MySQL Servers, oder localhost</source>
        <translation>e.g. the IP address of the MySQL server, or localhost</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port (Standard 3306)</source>
        <translation>Port (default 3306)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datenbankname</source>
        <translation>Database name</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Verbindung testen</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verschlüsselung: Steht in der Datei mysql.setup tls=true, arbeitet Kalvento nur über eine verschlüsselte Verbindung (TLS): Bietet der Server bei der Anmeldung kein TLS an (er hat keines, oder jemand hat es auf dem Weg entfernt), bricht Kalvento die Anmeldung ab, bevor das Passwort oder die daraus berechnete Antwort auf die Anmeldefrage des Servers hinausgeht; Benutzername und Datenbankname können dabei unverschlüsselt über das Netz gehen. Ist eine Verbindung nach der Anmeldung dennoch unverschlüsselt, trennt Kalvento sie, bevor Daten darüber gehen. Das Passwort sendet Kalvento nie über eine unverschlüsselte Verbindung, weder im Klartext noch mit einem Schlüssel verschlüsselt, den der Server erst über diese Verbindung schicken müsste; verlangt der Server das, trage tls=true oder unter serverpublickey die Datei mit dem öffentlichen Schlüssel des Servers ein. Geprüft wird die Zertifikatskette des Servers (gegen die Datei aus tlsca oder die Zertifizierungsstellen des Systems) und, vor der Anmeldung, ob das Zertifikat auf den oben eingetragenen Host ausgestellt ist; ist es das nicht, kommt keine Verbindung zustande.</source>
        <translation>Encryption: with tls=true in the file mysql.setup, Kalvento works only over an encrypted connection (TLS): if the server offers no TLS at the log-in (it has none, or someone removed it on the way), Kalvento gives up the log-in before the password or the answer to the server&apos;s log-in challenge computed from it goes out; the user name and the database name may cross the network unencrypted. If a connection is nevertheless unencrypted after the log-in, Kalvento closes it before any data travel over it. Kalvento never sends the password over an unencrypted connection, neither in plain text nor enciphered with a key the server would first have to send over that connection; if the server asks for that, enter tls=true, or the file with the server&apos;s public key under serverpublickey. The server&apos;s certificate chain is checked (against the file from tlsca or the system&apos;s certificate authorities) and, before the log-in, whether the certificate was issued for the host entered above; if it was not, no connection is made.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dieser Arbeitsplatz soll Daten synchronisieren</source>
        <translation>This workstation synchronises data</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Zentraler Speicherort für Bilder</source>
        <translation>Central location for pictures</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Netzlaufwerk (Dropbox, externe Festplatte etc.)</source>
        <translation>Network drive (Dropbox, external disk etc.)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Lokale Daten übertragen (MySQL Datenbank wird geleert)</source>
        <translation>Transfer local data (the MySQL database is emptied)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>MySQL Daten in die lokale Datenbank übertragen (lokale Datenbank wird geleert)</source>
        <translation>Transfer MySQL data into the local database (the local database is emptied)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die lokalen Daten kannst Du übertragen, sobald der Kalvento mit aktiver MySQL gestartet wurde</source>
        <translation>You can transfer the local data once Kalvento was started with MySQL enabled</translation>
    </message>
    <message>
        <location filename="../../settings/Setup.cpp" line="-2"/>
        <source>Kalvento mit MySQL nutzen</source>
        <translation>Use Kalvento with MySQL</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sprache des Betriebssystems automatisch wählen</source>
        <translation>Use the operating system&apos;s language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darstellungsskalierung 100%</source>
        <translation>Display scaling 100%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 95%</source>
        <translation>Display scaling 95%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung 90%</source>
        <translation>Display scaling 90%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 85%</source>
        <translation>Display scaling 85%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung 80%</source>
        <translation>Display scaling 80%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 75%</source>
        <translation>Display scaling 75%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung System</source>
        <translation>Display scaling of the system</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Vorlagenname</source>
        <translation>Template name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vorlagentext</source>
        <translation>Template text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kürzel</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Datenschutzbestimmungen</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Einstellung &quot;%1&quot; konnte nicht gespeichert werden. Die Einstellungen bleiben geöffnet.</source>
        <translation>The setting &quot;%1&quot; could not be stored. The settings stay open.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Du musst eine gültige E-Mail-Adresse für E-Mailbenachrichtigungen angeben</source>
        <translation>You must enter a valid e-mail address for e-mail notifications</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Bitte starte neu, um die Datenverzeichnisänderung zu aktivieren.</source>
        <translation>Please restart to activate the changed data folder.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Darstellungsskalierung</source>
        <translation>Display scaling</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eigener Browser</source>
        <translation>Own browser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Sprache wird beim nächsten Neustart geändert</source>
        <translation>The language changes at the next restart</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Starte Kalvento neu, um die MySQL Datenbank zu nutzen</source>
        <translation>Restart Kalvento to use the MySQL database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starte Kalvento neu, um zurück auf die lokale Datenbank zu wechseln</source>
        <translation>Restart Kalvento to switch back to the local database</translation>
    </message>
    <message>
        <location filename="../../settings/Setup.ui" line="-1427"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kijiji.it</source>
        <translation>kijiji.it</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>gebraucht.de</source>
        <translation>gebraucht.de</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Locanto.de</source>
        <translation>Locanto.de</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>willhaben.at</source>
        <translation>willhaben.at</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Konto bearbeiten</source>
        <translation>Edit account</translation>
    </message>
    <message>
        <location filename="../../settings/SetupAccounts.cpp" line="+38"/>
        <source>Die Konten konnten nicht gelesen werden. Sie sind unverändert gespeichert; öffne die Einstellungen später noch einmal.</source>
        <translation>The accounts could not be read. They are stored unchanged; open the settings again later.</translation>
    </message>
    <message>
        <location line="+114"/>
        <location filename="../../settings/SetupInterfaces.cpp" line="-44"/>
        <location filename="../../settings/SetupLists.cpp" line="+114"/>
        <location line="+48"/>
        <source>Löschen bestätigen</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Soll das Konto - %1 - wirklich gelöscht werden?</source>
        <translation>Really delete the account - %1 -?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Übertragung bestätigen</source>
        <translation>Confirm transfer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achtung! Die bestehenden Anzeigen von - %1 - werden in die gelöschten verschoben und das Konto entfernt. Dennoch löschen?</source>
        <translation>Attention! The existing ads of - %1 - are moved to the deleted ones and the account is removed. Delete anyway?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Konto wurde nicht gelöscht: %1</source>
        <translation>The account was not deleted: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Löschen wurde abgebrochen, es wurde nichts gelöscht.</source>
        <translation>The deletion was cancelled, nothing was deleted.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ob das Konto gelöscht wurde, ist unbekannt: %1</source>
        <translation>Whether the account was deleted is unknown: %1</translation>
    </message>
    <message>
        <location filename="../../settings/SetupInterfaces.cpp" line="-20"/>
        <source>Die Schnittstelle konnte nicht umgeschaltet werden: %1</source>
        <translation>The interface could not be switched: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(Inaktiv)</source>
        <translation>(Inactive)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>Aktivieren</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Ich lösche die Schnittstelle und alle eingelesenen Artikel (Nicht die aktiven). Die Verbindungen der aktiven Anzeigen werden getrennt. Soll ich fortfahren?</source>
        <translation>I will delete the interface and all imported articles (not the active ones). The links of the active ads are cut. Shall I continue?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Konnte die Ordner nicht löschen, ich breche ab: %1</source>
        <translation>Could not delete the folders, stopping: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Konnte die Ordnermappings nicht löschen, ich breche ab: %1</source>
        <translation>Could not delete the folder mappings, stopping: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Konnte die Artikel nicht löschen, ich breche ab: %1</source>
        <translation>Could not delete the articles, stopping: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Schnittstelle wurde nicht gelöscht: %1</source>
        <translation>The interface was not deleted: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Schnittstelle wurde gelöscht. Solltest Du diese neu einrichten, kannst Du über Hilfe, Wartung, SKU Verbindungen herstellen die aktiven Artikel wieder mit den neu eingelesenen verbinden</source>
        <translation>The interface was deleted. Should you set it up again, you can link the active articles with the newly imported ones through Help, Maintenance, Create SKU links</translation>
    </message>
    <message>
        <location filename="../../settings/SetupLists.cpp" line="-48"/>
        <source>Soll die ausgewählte Vorlage endgültig gelöscht werden?</source>
        <translation>Delete the selected template for good?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die ausgewählte Vorlage konnte nicht gelöscht werden, Fehlermeldung:</source>
        <translation>The selected template could not be deleted, error message:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Soll das ausgewählte Makros endgültig gelöscht werden?</source>
        <translation>Delete the selected macro for good?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das ausgewählten Makros konnte nicht gelöscht werden, Fehlermeldung: %1</source>
        <translation>The selected macro could not be deleted, error message: %1</translation>
    </message>
    <message>
        <location filename="../../settings/SetupMySql.cpp" line="+32"/>
        <source>Bildpfad auswählen</source>
        <translation>Choose picture folder</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Verbindung wurde erfolgreich hergestellt</source>
        <translation>The connection was established successfully</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Datenübertragung</source>
        <translation>Data transfer</translation>
    </message>
    <message>
        <location filename="../../settings/SetupOptionControls.cpp" line="-238"/>
        <source>Wähle einen Sound aus</source>
        <translation>Choose a sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Soundformate</source>
        <translation>All sound formats</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Der Ton konnte nicht übernommen werden: %1</source>
        <translation>The sound could not be taken over: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Testsignal</source>
        <translation>Test signal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dies ist eine Testnachricht mit Ton</source>
        <translation>This is a test message with sound</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Wähle Deinen Browser aus</source>
        <translation>Choose your browser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Programme</source>
        <translation>All programs</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+33"/>
        <source>Die gewählte Datei ist kein ausführbares Programm</source>
        <translation>The chosen file is not an executable program</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ich führe folgenden Befehl aus:</source>
        <translation>I am running this command:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Zielverzeichnis für Datensicherungen auswählen</source>
        <translation>Choose the target folder for backups</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vor der Änderung des Pfades sollten alle Daten bereits am Zielort vorhanden sein, falls nicht, breche ab und klicke auf Hilfe - Datenverzeichnis öffnen. Kopiere den Inhalt zuvor an den gewünschten Ort</source>
        <translation>Before changing the path all data should already be at the target location; if not, cancel and click Help - Open data folder. Copy the contents to the desired place first</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datenpfad öffnen</source>
        <translation>Open data path</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Daten konnten im ausgewählten Verzeichnis nicht gefunden werden</source>
        <translation>The data could not be found in the chosen folder</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Passworteingabe</source>
        <translation>Password entry</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitte Passwort eingeben</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das eingegegebene Passwort war leider nicht richtig</source>
        <translation>Sorry, the password you entered was not correct</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Wähle ein Bild aus</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>All picture formats</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Das Bild ist größer als 100kb, wähle ein anderes aus</source>
        <translation>The picture is larger than 100kb, choose another one</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Das Chat-Konto wird geprüft...</source>
        <translation>Checking the chat account...</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Das Profilbild wird hochgeladen...</source>
        <translation>Uploading the profile picture...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das Bild konnte nicht hochgeladen werden: %1</source>
        <translation>The picture could not be uploaded: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccount</name>
    <message>
        <location filename="../../accounts/SetupAccount.ui" line="+7"/>
        <source>Konto bearbeiten</source>
        <translation>Edit account</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zugangsdaten</source>
        <translation>Login details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partner-ID</source>
        <translation>Partner ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>color: gray</source>
        <translation>color: gray</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Die Partner-ID benötigst Du nur für Marktplatz-Shops</source>
        <translation>You only need the partner ID for marketplace shops</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email / Benutzername *</source>
        <translation>E-mail / user name *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neuen Token erstellen</source>
        <translation>Create new token</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passwort *</source>
        <translation>Password *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kontoname</source>
        <translation>Account name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standardwährung *</source>
        <translation>Default currency *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein Wohnsitz *</source>
        <translation>Your residence *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Konto ist aktiv</source>
        <translation>Account is active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Konto wird gewerblich genutzt</source>
        <translation>The account is used commercially</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kontaktdaten</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name *</source>
        <translation>Name *</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strasse</source>
        <translation>Street</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Land *</source>
        <translation>Country *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Postleitzahl *</source>
        <translation>Postcode *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es wird nur der ungefähre Standort öffentlich angezeigt.</source>
        <translation>Only the approximate location is shown publicly.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschäftlich</source>
        <translation>Business</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechtliche Angaben bei gewerblichen Händlern</source>
        <translation>Legal details for commercial sellers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signaturen</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Fußzeile unter Anzeigen</source>
        <translation>Automatic footer below ads</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Signatur für Nachrichten</source>
        <translation>Automatic signature for messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoresponder</source>
        <translation>Auto-reply</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Antwort bei Erstkontakt zu Anzeigen</source>
        <translation>Automatic reply to the first contact about ads</translation>
    </message>
    <message>
        <location filename="../../accounts/SetupAccount.cpp" line="+104"/>
        <source>Prüfe ggf., ob Du verpflichtet bist, Widerruf und AGBs in die gesetzlichen Angaben aufzunehmen (&lt;a href=&quot;%1&quot;&gt;mehr dazu online&lt;/a&gt;). ** am Anfang und Ende des gewünschten Texts hinzufügen, um diesen zu fetten.</source>
        <translation>Check whether you have to include the cancellation policy and terms and conditions in the legal details (&lt;a href=&quot;%1&quot;&gt;more online&lt;/a&gt;). Put ** at the start and end of a text to make it bold.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+5"/>
        <source>Bitte auswählen</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nur Abholung</source>
        <translation>Pick-up only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur Versand</source>
        <translation>Shipping only</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versand und Abholung</source>
        <translation>Shipping and pick-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandvorauswahl</source>
        <translation>Default shipping</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Ich habe ein gewerbliches shpock+ Konto</source>
        <translation>I have a commercial shpock+ account</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Nummer muss bei Quoka online in den Kontakten sein</source>
        <translation>The number must be in your contacts on Quoka online</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitte gib Deine Adresse oder Straße  an</source>
        <translation>Please enter your address or street</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standort *</source>
        <translation>Location *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff</source>
        <translation>Search term</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <source>E-Mail *</source>
        <translation>E-mail *</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Keine Eingabe erforderlich</source>
        <translation>No entry needed</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Benutzername *</source>
        <translation>User name *</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Impressum (Wenn Gewerblich) - (%1/%2 Zeichen)</source>
        <translation>Legal notice (if commercial) - (%1/%2 characters)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Die Angabe eines ungefähren Standorts ist Pflicht, versuche ihn über Deine Strasse zu finden</source>
        <translation>An approximate location is required; try to find it through your street</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wähle bitte eine Währung aus, die als Standard für Deine Anzeigen gilt</source>
        <translation>Please choose a currency as the default for your ads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Telefonnummer ist eine Pflichtangabe auf willhaben.at</source>
        <translation>The phone number is required on willhaben.at</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Fußzeile darf keine E-Mailadresse enthalten, ein Impressum muss ggf. unter &quot;Geschäftliches&quot;</source>
        <translation>The footer must not contain an e-mail address; a legal notice belongs under &quot;Business&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitte eine E-Mailadresse angeben</source>
        <translation>Please enter an e-mail address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitte einen Benutzernamen oder E-Mailadresse angeben</source>
        <translation>Please enter a user name or e-mail address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Impressum darf max. 65500 Zeichen haben</source>
        <translation>The legal notice may have at most 65500 characters</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte Passwort angeben</source>
        <translation>Please enter a password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte einen Namen angeben</source>
        <translation>Please enter a name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte eine Postleitzahl angeben</source>
        <translation>Please enter a postcode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Als gewerblicher Anbieter unterliegst Du unter anderem einer Impressum Pflicht! Eine Unterlassung kann zur Abmahnung führen, hinterlege es in den geschäftlichen Angaben</source>
        <translation>As a commercial seller you are required, among other things, to provide a legal notice! Failing to do so can lead to a formal warning; enter it in the business details</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> an, um vorerst eingeloggt zu bleiben. Nach erfolgreichem Login schließt sich das Fenster automatisch</source>
        <translation> to stay logged in for now. The window closes by itself after a successful login</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es öffnet sich nun der Browser, logge Dich bei shpock ein, hake </source>
        <translation>The browser opens now: log in to shpock and tick </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&quot;Angemeldet bleiben&quot;</source>
        <translation>&quot;Stay logged in&quot;</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Es öffnet sich nun der Browser, logge Dich bei willhaben ein, hake </source>
        <translation>The browser opens now: log in to willhaben and tick </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Konto konnte nicht gelesen werden, darum lässt es sich hier nicht speichern. Es ist unverändert gespeichert; öffne es später noch einmal.</source>
        <translation>The account could not be read, so it cannot be saved here. It is stored unchanged; open it again later.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Orte zur Postleitzahl werden gesucht...</source>
        <translation>Looking up the places of the postal code...</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Ein Konto mit gleichen Daten existiert bereits</source>
        <translation>An account with the same details already exists</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Konto wurde nicht gespeichert, Fehlermeldung:</source>
        <translation>Account was not saved, error message:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Änderungen übernehmen</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es wurden Änderungen an der Signatur vorgenommen. Sollen alle aktiven Anzeigen in den Ausgang gelegt und auf den Plattformen aktualisiert werden?</source>
        <translation>The signature was changed. Shall all active ads be put in the outbox and updated on the platforms?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Die Zugangsdaten konnten nicht geprüft werden.</source>
        <translation>The login details could not be checked.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Du kannst das Konto trotzdem speichern: nimm dazu den Haken bei „Konto ist aktiv“ heraus. Es wird dann inaktiv gespeichert und nicht geprüft.</source>
        <translation>You can still save the account: untick “Account is active”. It is then saved as inactive and not checked.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Zugangsdaten wurden nicht verändert und bereits als ungültig zurückgewiesen. Prüfe Deine Eingabe.</source>
        <translation>The login details were not changed and have already been refused as invalid. Check your entry.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ungültiger Kontentyp</source>
        <translation>Invalid account type</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Zugangsdaten werden beim Marktplatz geprüft...</source>
        <translation>Checking the log-in data with the marketplace...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.</source>
        <translation>The login details cannot be checked right now, please try again later.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benutzername oder Passwort falsch, bitte prüfe Deine Eingaben</source>
        <translation>User name or password wrong, please check your entries</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Du musst Dich zuerst über den Browser bei markt.de einloggen, ansonsten blockiert das Captcha.</source>
        <translation>You must first log in to markt.de in the browser, otherwise the captcha blocks.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Prüfung wurde abgebrochen, das Konto wurde nicht gespeichert.</source>
        <translation>The check was cancelled, the account was not saved.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Kontaktdaten werden beim Marktplatz abgefragt...</source>
        <translation>Fetching the contact data from the marketplace...</translation>
    </message>
</context>
<context>
    <name>SetupAfterbuy</name>
    <message>
        <location filename="../../shops/setup/SetupAfterbuy.ui" line="+7"/>
        <source>Afterbuy Schnittstelle</source>
        <translation>Afterbuy interface</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schnittstellenname</source>
        <translation>Interface name</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Partner ID</source>
        <translation>Partner ID</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Partner-Passwort</source>
        <translation>Partner password</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Afterbuy - Benutzername</source>
        <translation>Afterbuy - user name</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Afterbuy - Passwort</source>
        <translation>Afterbuy - password</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>Which default account should new items be assigned to</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Weitere Einstellungen für die Synchronisierung</source>
        <translation>Further synchronisation settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beschreibung aus</source>
        <translation>Description from</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicht auf Lager</source>
        <translation>Out of stock</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bestand aus</source>
        <translation>Stock from</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preis aus</source>
        <translation>Price from</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupAfterbuy.cpp" line="+74"/>
        <source>Kurzbeschreibung</source>
        <translation>Short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation>Ignore stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Pause or resume depending on stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>End ads without stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lagerbestand</source>
        <translation>Warehouse stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auktionsbestand</source>
        <translation>Auction stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkaufspreis</source>
        <translation>Selling price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Händlerpreis</source>
        <translation>Dealer price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einkaufspreis</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unbekanntes Feld</source>
        <translation>Unknown field</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Die Zugangsdaten werden bei Afterbuy geprüft...</source>
        <translation>Checking the credentials with Afterbuy...</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Diese Funktion ist nur für bereits gespeicherte Schnittstellen verfügbar</source>
        <translation>This function is only available for interfaces that have already been saved</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zurücksetzen aller Artikel</source>
        <translation>Reset all items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achtung! Willst Du wirklich alle bereits eingelesenen Artikel dieser Schnittstelle löschen?</source>
        <translation>Attention! Do you really want to delete all items already imported through this interface?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Artikel der Schnittstelle konnten nicht gelöscht werden: %1</source>
        <translation>The interface&apos;s items could not be deleted: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Artikel der Schnittstelle wurden gelöscht, bitte starte das Programm neu und warte den nächsten Sync ab</source>
        <translation>All items of the interface have been deleted; please restart the program and wait for the next sync</translation>
    </message>
</context>
<context>
    <name>SetupEbay</name>
    <message>
        <location filename="../../settings/SetupEbay.ui" line="+6"/>
        <source>eBay Schnittstelle</source>
        <translation>eBay interface</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBayname *</source>
        <translation>eBay name *</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Token läuft ab am</source>
        <translation>Token expires on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Für einen neuen Token führe beide Schritte durch. Mit Schritt 1 öffnet sich Dein Webbrowser. Logge Dich bei eBay ein und akzeptiere die Nutzung durch Kalvento. Komm dann zurück und führe Schritt 2 aus</source>
        <translation>For a new token, carry out both steps. Step 1 opens your web browser. Log in to eBay and accept the use by Kalvento. Then come back and carry out step 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schritt 1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neuen Token generieren...</source>
        <translation>Generate new token...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schritt 2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generierten Token abholen</source>
        <translation>Fetch generated token</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welchsle dann auf Zielkonten und Datenquellen für das Finetuning. Tipps und Tricks findest Du in der Hilfe</source>
        <translation>Then switch to target accounts and data sources for fine-tuning. You will find tips and tricks in the help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Target accounts and data sources</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>willhaben.at</source>
        <translation>willhaben.at</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML Beschreibungen nicht einlesen, Text wie folgt erzeugen</source>
        <translation>Do not import HTML descriptions, create the text as follows</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Artikel automatisch in Kategorienordnern aufteilen</source>
        <translation>Sort items into category folders automatically</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nur Artikel einlesen, die auf eBay Deutschland verfügbar sind</source>
        <translation>Only import items available on eBay Germany</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeigen beenden und löschen, die auf eBay vollständig verkauft wurden</source>
        <translation>End and delete ads that sold out completely on eBay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Here you can give various instructions to correct descriptions before they are imported. Click Help for more information on the layout</translation>
    </message>
    <message>
        <location filename="../../settings/SetupEbay.cpp" line="+30"/>
        <source>$title$<byte value="xd"/><byte value="xd"/>[ItemSpecifics]<byte value="xd"/><byte value="xd"/>Bei Interesse können Sie Kontakt mit mir aufnehmen.</source>
        <translation>$title$<byte value="xd"/><byte value="xd"/>[ItemSpecifics]<byte value="xd"/><byte value="xd"/>If you are interested, feel free to contact me.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Ich öffne nun den Browser, logge Dich bei eBay ein und klicke auf - Zustimmen -, komm dann zurück und klicke auf - Generierten Token abholen -</source>
        <translation>I am now opening the browser; log in to eBay and click - Agree -, then come back and click - Fetch generated token -</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Anmeldeseite von eBay konnte nicht geöffnet werden</source>
        <translation>eBay&apos;s sign-in page could not be opened</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+55"/>
        <source>Du musst einen eBaynamen angeben</source>
        <translation>You must enter an eBay name</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Der Token wird bei eBay abgeholt...</source>
        <translation>Fetching the token from eBay...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Das eBay-Konto des Tokens konnte nicht geprüft werden: %1</source>
        <translation>The token&apos;s eBay account could not be checked: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Token gehört zum eBay-Konto %1, nicht zu %2. Melde Dich bei eBay mit %2 an.</source>
        <translation>The token belongs to the eBay account %1, not to %2. Log in to eBay as %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Geschafft! Klicke nun auf Zielkonten und Datenquellen für das Finetuning</source>
        <translation>Done! Now click target accounts and data sources for fine-tuning</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Token gehört zum eBay-Konto %1, nicht zu %2. Führe für %2 beide Schritte erneut aus.</source>
        <translation>The token belongs to the eBay account %1, not to %2. Run both steps again for %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Du hast noch keinen Token angefordert</source>
        <translation>You have not requested a token yet</translation>
    </message>
</context>
<context>
    <name>SetupJtl</name>
    <message>
        <location filename="../../shops/setup/SetupJtl.ui" line="+7"/>
        <source>JTL Wawi Schnittstelle</source>
        <translation>JTL-Wawi interface</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungsdaten angeben</source>
        <translation>Enter connection details</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schnittstellenname</source>
        <translation>Interface name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eine beliebige Bezeichnung für diese Schnittstelle</source>
        <translation>Any name for this interface</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Host / Instanz</source>
        <translation>Host / instance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z.B. SERVERNAME\INSTANZNAME</source>
        <translation>e.g. SERVERNAME\INSTANCENAME</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datenbankname</source>
        <translation>Database name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z.B. eazybusiness</source>
        <translation>e.g. eazybusiness</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zugang</source>
        <translation>Access</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungszeichenfolge manuell angeben</source>
        <translation>Enter connection string manually</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>oder Datenquellenname aus den ODBC Verbindungen</source>
        <translation>or a data source name from the ODBC connections</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungstest durchführen</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Target accounts and data sources</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zielplattformen für neue Artikel</source>
        <translation>Target platforms for new articles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>willhaben</source>
        <translation>willhaben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zuweisung von eigenen Feldern</source>
        <translation>Assignment of own fields</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilderset</source>
        <translation>Picture set</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilderset Konto</source>
        <translation>Picture set account</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeigentitel aus</source>
        <translation>Ad title from</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Beschreibungsfeld</source>
        <translation>Description field</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text über der Beschreibung einfügen</source>
        <translation>Insert text above the description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bestände verwalten</source>
        <translation>Manage stock</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zusätzliche Optionen</source>
        <translation>Additional options</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preise grundsätzlich abrunden (ansonsten wird &gt;= ,50 aufgerunden)</source>
        <translation>Always round prices down (otherwise &gt;= .50 is rounded up)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Titel, Beschreibung, Preis und Bilder überschreiben</source>
        <translation>Overwrite title, description, price and pictures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue Artikel bei vorhandener Kategorie automatisch in den Ausgang</source>
        <translation>Move new articles of an existing category to the outbox automatically</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Varianten nicht einzeln einlesen, Auflistung zum Vater-Artikel hinzufügen</source>
        <translation>Do not read variants one by one, add a list to the parent article</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie einschränken</source>
        <translation>Restrict category</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wenn Du viele Artikel hast, macht es Sinn, nur eine bestimmte Kategorie und deren Unterordner zu synchronisieren. Wähle ggf. die gewünschte Kategorie hier aus</source>
        <translation>If you have many articles, it makes sense to synchronise only one category and its subfolders. Choose that category here if needed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Here you can give various instructions to correct descriptions before they are read in. Click Help for more information on how to write them</translation>
    </message>
    <message>
        <location filename="../../shops/setup/JtlSetupCategories.cpp" line="+78"/>
        <source>Alle Kategorien synchronisieren</source>
        <translation>Synchronise all categories</translation>
    </message>
    <message>
        <location filename="../../shops/setup/JtlSetupLists.cpp" line="+49"/>
        <source>Standard Endkundenpreis</source>
        <translation>Standard retail price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UVP</source>
        <translation>RRP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Standard Preis</source>
        <translation>eBay standard price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Standard Preis</source>
        <translation>Amazon standard price</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurzbeschreibung</source>
        <translation>Short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Langbeschreibung</source>
        <translation>Long description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Kurzbeschreibung</source>
        <translation>eBay short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Langbeschreibung</source>
        <translation>eBay long description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Kurzbeschreibung</source>
        <translation>Amazon short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Langbeschreibung</source>
        <translation>Amazon long description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken/Mailen/Faxen Kurzbeschreibung</source>
        <translation>Print/mail/fax short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken/Mailen/Faxen Langbeschreibung</source>
        <translation>Print/mail/fax long description</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard Titel</source>
        <translation>Standard title</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation>Ignore stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Pause or resume depending on stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>End ads without stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Bilder</source>
        <translation>All pictures</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Unbekanntes Feld</source>
        <translation>Unknown field</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupJtl.cpp" line="+61"/>
        <source>Windows Benutzerkonto verwenden</source>
        <translation>Use Windows user account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutzername und Passwort angeben</source>
        <translation>Enter user name and password</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Die Verbindung zur JTL-Datenbank wird getestet...</source>
        <translation>Testing the connection to the JTL database...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Es konnte keine Verbindung zur Sql Datenbank hergestellt werden: %1 (%2)</source>
        <translation>Could not connect to the SQL database: %1 (%2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Verbindung zur SQL Datenbank wurde erfolgreich hergestellt</source>
        <translation>The connection to the SQL database was established successfully</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Alle Konten</source>
        <translation>All accounts</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unbekannter Eintrag</source>
        <translation>Unknown entry</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Konten des Bilder-Sets werden gelesen...</source>
        <translation>Reading the picture set&apos;s accounts...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Konten des Bilder-Sets konnten nicht gelesen werden: %1 (%2)</source>
        <translation>The picture set&apos;s accounts could not be read: %1 (%2)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Kategorien werden gelesen...</source>
        <translation>Reading the categories...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Kategorien konnten nicht gelesen werden: %1 (%2)</source>
        <translation>The categories could not be read: %1 (%2)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Du musst eine Schnittstellenbezeichnung angeben</source>
        <translation>You must enter a name for the interface</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vor dem speichern muss ein erfolgreicher Verbindungstest durchgeführt werden</source>
        <translation>A successful connection test is needed before saving</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation>I am resetting the change date of the ads so that their contents are read in again. The changes will be visible after the next synchronisation</translation>
    </message>
</context>
<context>
    <name>SetupMagento</name>
    <message>
        <location filename="../../shops/setup/SetupMagento.ui" line="+6"/>
        <source>Magento Schnittstelle einrichten</source>
        <translation>Set up Magento interface</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Url zum Shop</source>
        <translation>Shop URL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reine URL, kein / am Ende, keine index.php oder ähnliches</source>
        <translation>Plain URL, no / at the end, no index.php or the like</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Token</source>
        <translation>Access token</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Klicke auf Hilfe, um zu erfahren, wie Du einen Token in Deinem Magento Shop generierst.</source>
        <translation>Click Help to learn how to generate a token in your Magento shop.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hinweis: Wir unterstützen derzeit noch keine Multishops. Sollte sich mehr als ein Shop in Deiner Konfiguration befinden, so wende Dich bitte an unseren Support.</source>
        <translation>Note: we do not support multishops yet. If your configuration contains more than one shop, please contact our support.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Target accounts and data sources</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>Which default account should new articles be assigned to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>willhaben.at</source>
        <translation>willhaben.at</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bestände verwalten</source>
        <translation>Manage stock</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurzbeschreibung einlesen</source>
        <translation>Read the short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Langbeschreibung einlesen</source>
        <translation>Read the long description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Individuelle Beschreibung</source>
        <translation>Own description</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Here you can give various instructions to correct descriptions before they are read in. Click Help for more information on how to write them</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupMagento.cpp" line="+43"/>
        <source>Bestände ignorieren</source>
        <translation>Ignore stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Pause or resume depending on stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>End ads without stock</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Unbekanntes Feld</source>
        <translation>Unknown field</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Testing the connection to the shop...</translation>
    </message>
</context>
<context>
    <name>SetupMessageTemplate</name>
    <message>
        <location filename="../../settings/SetupMessageTemplate.ui" line="+7"/>
        <source>Vorlage bearbeiten</source>
        <translation>Edit template</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlagenbezeichnung</source>
        <translation>Template name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlagentext</source>
        <translation>Template text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlage soll für folgende Konten verfügbar sein</source>
        <translation>The template is available for these accounts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trennlinie nach dieser Vorlage im Menü einfügen</source>
        <translation>Insert a separator after this template in the menu</translation>
    </message>
    <message>
        <location filename="../../settings/SetupMessageTemplate.cpp" line="+56"/>
        <source>Bitte eine Bezeichnung für die Vorlage angeben</source>
        <translation>Please enter a name for the template</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bitte einen Text für die Vorlage angeben</source>
        <translation>Please enter a text for the template</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+25"/>
        <source>Die Vorlage konnte nicht gespeichert werden, Fehler:</source>
        <translation>The template could not be stored, error:</translation>
    </message>
</context>
<context>
    <name>SetupPlentymarkets</name>
    <message>
        <location filename="../../shops/setup/SetupPlentymarkets.ui" line="+20"/>
        <source>Schnittstelle zu plentymarkets</source>
        <translation>plentymarkets interface</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anzeigename der Schnittstelle</source>
        <translation>Display name of the interface</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>z.B. Meinplenty</source>
        <translation>e.g. Myplenty</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deine plentymarkets Domain (ohne /plenty/....)</source>
        <translation>Your plentymarkets domain (without /plenty/....)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>z.B. https://www.mein-laden.de</source>
        <translation>e.g. https://www.my-shop.com</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Login - Benutzername</source>
        <translation>Login - user name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Login - Passwort</source>
        <translation>Login - password</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Token generieren</source>
        <translation>Generate token</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Abgerufener Nutzertoken</source>
        <translation>Retrieved user token</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Nächste Tokenerneuerung  (automatisch)</source>
        <translation>Next token renewal  (automatic)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mandant</source>
        <translation>Client</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Target accounts and data sources</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welchen Standardkonten sollen neue Artikel zugewiesen werden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Which default accounts should new articles be assigned to&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Einstellungen zur Synchronisierung</source>
        <translation>Synchronisation settings</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Beschreibung aus</source>
        <translation>Description from</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Preis aus</source>
        <translation>Price from</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anzeige als Verhandlungsbasis</source>
        <translation>Ad as negotiable</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Artikelname aus</source>
        <translation>Article name from</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Überschrift Attribute</source>
        <translation>Attribute heading</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bestände verwalten</source>
        <translation>Manage stock</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei Änderungen Anzeigen überschreiben und aktualisieren</source>
        <translation>Overwrite and update ads on changes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Inaktive Artikel mit aktiven Varianten einlesen</source>
        <translation>Read inactive articles with active variants</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Einschränken</source>
        <translation>Restrict</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wenn Du viele Artikel hast, macht es Sinn, nur eine bestimmte Kategorie und deren Unterordner zu synchronisieren. Wähle ggf. die gewünschte Kategorie hier aus</source>
        <translation>If you have many articles, it makes sense to synchronise only one category and its subfolders. Choose the category here if needed</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nur Artikel mit folgenden Markern (mehrere durch Komma trennen)</source>
        <translation>Only articles with these markers (separate several with commas)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marker 1</source>
        <translation>Marker 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marker 2</source>
        <translation>Marker 2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Here you can give instructions to correct descriptions before they are read in. Click Help for more on how to write them</translation>
    </message>
    <message>
        <location filename="../../shops/setup/PlentySetupCategories.cpp" line="+121"/>
        <source>Alle Kategorien synchronisieren</source>
        <translation>Synchronise all categories</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="+44"/>
        <location filename="../../shops/setup/SetupPlentymarkets.cpp" line="+280"/>
        <source>JSON error: %1</source>
        <translation>JSON error: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="+2"/>
        <source>Die Rückgabe ist kein Objekt</source>
        <translation>The reply is not an object</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+10"/>
        <source>Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten</source>
        <translation>You have exceeded the maximum number of plentymarkets API calls for today</translation>
    </message>
    <message>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="-25"/>
        <source>Preistypen konnte nicht abgerufen werden, Token gültig?</source>
        <translation>The price types could not be retrieved, is the token valid?</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupPlentymarkets.cpp" line="-187"/>
        <source>Standard Endkundenpreis</source>
        <translation>Standard retail price</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurzbeschreibung</source>
        <translation>Short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard-Beschreibung</source>
        <translation>Standard description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technische Daten</source>
        <translation>Technical data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kombination Beschreibung und technische Daten</source>
        <translation>Description and technical data combined</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name 1</source>
        <translation>Name 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name 3</source>
        <translation>Name 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation>Ignore stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Pause or resume depending on stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artikel ohne Bestand beenden</source>
        <translation>End articles without stock</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Merkmale:</source>
        <translation>Features:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unbekanntes Feld</source>
        <translation>Unknown field</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Unbekannter Mandant</source>
        <translation>Unknown client</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Testing the connection to the shop...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Prüfung war nicht erfolgreich, bitte Angaben überprüfen</source>
        <translation>The check failed, please check your details</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Token wurde nicht zurückgegeben</source>
        <translation>The token was not returned</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Mandanten werden gelesen...</source>
        <translation>Reading the clients...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Rückgabe ist keine Liste</source>
        <translation>The reply is not a list</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der hinterlegte Token ist nicht mehr gültig. Autorisiere das Konto neu</source>
        <translation>The stored token is no longer valid. Authorise the account again</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Für die Kategorienauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an</source>
        <translation>Choosing a category needs an active account. Request a token first</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Für die Optionsauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an</source>
        <translation>Choosing the options needs an active account. Request a token first</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Die Preistypen werden gelesen...</source>
        <translation>Reading the price types...</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation>I am resetting the change date of the ads so that their content is read again. The changes will be visible after the next synchronisation</translation>
    </message>
</context>
<context>
    <name>SetupShopware</name>
    <message>
        <location filename="../../shops/setup/SetupShopware.ui" line="+7"/>
        <source>Shopware</source>
        <translation>Shopware</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schnittstellenname</source>
        <translation>Interface name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop URL</source>
        <translation>Shop URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vollständige URL inkl. https://</source>
        <translation>full URL including https://</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Target accounts and data sources</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>Which default account should new articles be assigned to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>willhaben</source>
        <translation>willhaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optionalen Text unter die Beschreibung einfügen</source>
        <translation>Add optional text below the description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du kannst hier Text und Kürzel einfügen. Kürzel z.B. für Deine Attribute, die beim Artikel hinterlegt sind. Beispiel: [attr1]</source>
        <translation>You can insert text and shortcuts here. Shortcuts e.g. for your attributes stored with the article. Example: [attr1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weitere Einstellungen für die Synchronisierung</source>
        <translation>Further synchronisation settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht auf Lager</source>
        <translation>Out of stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preis und Beschreibung dauerhaft überschreiben</source>
        <translation>Always overwrite price and description</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Here you can give various instructions to correct descriptions before they are read in. Click Help for more information on how to write them</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupShopware.cpp" line="+46"/>
        <source>Bestände ignorieren</source>
        <translation>Ignore stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand pausieren und bei Bestand fortsetzen</source>
        <translation>Pause ads without stock and resume them when in stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>End ads without stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestände ignorieren, Anzeigen bei inaktivem Status beenden</source>
        <translation>Ignore stock, end ads when the status is inactive</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Testing the connection to the shop...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Du musst mindestens ein Zielkonto festlegen</source>
        <translation>You must choose at least one target account</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation>I am resetting the change date of the ads so that their contents are read in again. The changes will be visible after the next synchronisation</translation>
    </message>
</context>
<context>
    <name>SetupShortCuts</name>
    <message>
        <location filename="../../settings/SetupShortCuts.ui" line="+6"/>
        <source>Kürzel anlegen / bearbeiten</source>
        <translation>Create / edit shortcut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kürzel</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../settings/SetupShortCuts.cpp" line="+58"/>
        <source>Das Makro konnte nicht gespeichert werden: %1</source>
        <translation>The macro could not be stored: %1</translation>
    </message>
</context>
<context>
    <name>SetupWooCommerce</name>
    <message>
        <location filename="../../shops/setup/SetupWooCommerce.ui" line="+6"/>
        <source>WooCommerce Schnittstelle einrichten</source>
        <translation>Set up WooCommerce interface</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schnittstellenname</source>
        <translation>Interface name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop URL</source>
        <translation>Shop URL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(URL zur Hauptseite ohne / am ende)</source>
        <translation>(URL of the home page without / at the end)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbraucherschlüssel (Consumer Key)</source>
        <translation>Consumer key</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbraucher-Geheimcode (Consumer Secret)</source>
        <translation>Consumer secret</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Version</source>
        <translation>API version</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Target accounts and data sources</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>Which default account should new articles be assigned to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation>kleinanzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>markt.de</source>
        <translation>markt.de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka</source>
        <translation>Quoka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>willhaben</source>
        <translation>willhaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Weitere Einstellungen für die Synchronisierung</source>
        <translation>Further synchronisation settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung aus</source>
        <translation>Description from</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht auf Lager</source>
        <translation>Out of stock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Titel, Beschreibung, Preis und Bilder dauerhaft überschreiben</source>
        <translation>Always overwrite title, description, price and pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artikeleigenschaften unter die Beschreibung setzen</source>
        <translation>Put article properties below the description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entwürfe und gelöschte Artikel einlesen</source>
        <translation>Read drafts and deleted articles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Artikel bei vorhandener Kategorie automatisch in den Ausgang</source>
        <translation>Move new articles of an existing category to the outbox automatically</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Here you can give various instructions to correct descriptions before they are read in. Click Help for more information on how to write them</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupWooCommerce.cpp" line="+54"/>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V3</source>
        <translation>V3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kurzbeschreibung</source>
        <translation>Short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bestände ignorieren</source>
        <translation>Ignore stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Pause or resume depending on stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>End ads without stock</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Benutzername:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Eigene Schnittstelle einrichten</source>
        <translation>Set up your own interface</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Schnittstelle einrichten</source>
        <translation>Set up %1 interface</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Webservice Schlüssel *</source>
        <translation>Web service key *</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>API-Schlüssel:</source>
        <translation>API key:</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Token *</source>
        <translation>Token *</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shop-URL</source>
        <translation>Shop URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zugangs-ID:</source>
        <translation>Access ID:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sicherheitsschlüssel:</source>
        <translation>Security key:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EuroStocks Schnittstelle einrichten</source>
        <translation>Set up EuroStocks interface</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Änderungsabgleich</source>
        <translation>Change synchronisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll ich das Änderungsdatum aller Anzeigen zurücksetzen, damit diese aktualisiert werden? Bei &quot;Nein&quot; gilt die Änderung nur für neu eingelesene Artikel</source>
        <translation>Shall I reset the change date of all ads so that they are updated? With &quot;No&quot; the change applies only to newly read articles</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Testing the connection to the shop...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Meldung von Gambio: %1</source>
        <translation>Message from Gambio: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren</source>
        <translation>The credentials seem to be wrong, please check them and try again</translation>
    </message>
</context>
<context>
    <name>ShopInterface</name>
    <message>
        <location filename="../../db/ShopInterface.cpp" line="+255"/>
        <source>Die Zugangsdaten können nicht gespeichert werden, weil kein Schlüssel zum Verschlüsseln eingerichtet ist. Es wurde nichts geändert.</source>
        <translation>The credentials cannot be saved because no encryption key is set up. Nothing was changed.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+10"/>
        <source>Schnittstelle konnte nicht angelegt werden: %1</source>
        <translation>The interface could not be created: %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Eine Schnittstelle mit dieser Adresse oder diesem Namen ist bereits angelegt; beide würden dieselben Anzeigen und Ordner teilen.</source>
        <translation>An interface with this address or this name already exists; both would share the same ads and folders.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Schnittstelle konnte nicht aktualisiert werden: %1</source>
        <translation>The interface could not be updated: %1</translation>
    </message>
</context>
<context>
    <name>ShopInterfaceActions</name>
    <message>
        <location filename="../../adops/ShopInterfaceActions.cpp" line="+29"/>
        <source>Die ausgewählten Artikel werden mit der nächsten Einlesung über die externe Schnittstelle synchronisiert</source>
        <translation>The selected items will be synchronised through the external shop interface at the next import</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Die Schnittstellen konnten nicht zurückgesetzt werden.</source>
        <translation>The interfaces could not be reset.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Die Schnittstelle wird nun synchronisiert</source>
        <translation>The shop interface is now being synchronised</translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Der Vorgang wurde erfolgreich abgeschlossen, %n wurden aktualisiert</source>
        <translation>
            <numerusform>The operation was completed successfully, %n item was updated</numerusform>
            <numerusform>The operation was completed successfully, %n items were updated</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShopOutbox</name>
    <message>
        <location filename="../../shops/ShopOutbox.cpp" line="+42"/>
        <source>&quot;%1&quot; wird gerade inseriert oder auf der Plattform geprüft; die Änderung aus dem Shop wurde in diese Anzeige nicht übernommen.</source>
        <translation>&quot;%1&quot; is being published or checked on the platform right now; the change from the shop was not taken over into this ad.</translation>
    </message>
</context>
<context>
    <name>ShopSetup</name>
    <message>
        <location filename="../../shops/setup/ShopSetupSupport.cpp" line="+28"/>
        <source>Schnittstelle konnte nicht angelegt werden: %1</source>
        <translation>The interface could not be created: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnittstelle konnte nicht aktualisiert werden: %1</source>
        <translation>The interface could not be updated: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bitte gebe Deiner Schnittstelle eine Bezeichnung</source>
        <translation>Please give your interface a name</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Adresse beginnt mit http://. Die Zugangsdaten werden damit unverschlüsselt übertragen; verwende nach Möglichkeit https://.</source>
        <translation>The address begins with http://. The credentials are then sent unencrypted; use https:// where possible.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Unter dieser Adresse wurde kein Shop gefunden, bitte die Adresse überprüfen und erneut probieren</source>
        <translation>No shop was found at this address, please check the address and try again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren</source>
        <translation>The credentials seem to be wrong, please check them and try again</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das Konto scheint nicht gültig zu sein: %1</source>
        <translation>The account does not seem to be valid: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Es kam keine Antwort in der vorgesehenen Zeit, bitte später erneut probieren</source>
        <translation>No answer came in the time allowed, please try again later</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Server meldet einen Fehler (HTTP %1), bitte später erneut probieren</source>
        <translation>The server reports an error (HTTP %1), please try again later</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Kalvento-Server, über den der Shop erreicht wird, ist nicht erreichbar, bitte später erneut probieren</source>
        <translation>The Kalvento server through which the shop is reached cannot be reached, please try again later</translation>
    </message>
</context>
<context>
    <name>Shopware</name>
    <message>
        <location filename="../../shops/ShopwareCycle.cpp" line="+160"/>
        <source>Keine Verbindung zum Shopware Account</source>
        <translation>No connection to the Shopware account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Verbindung zum Shopware Account: %1</source>
        <translation>No connection to the Shopware account: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Kategorien konnten nicht von Shopware gelesen werden</source>
        <translation>The categories could not be read from Shopware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Kategorien konnten nicht von Shopware gelesen werden: %1</source>
        <translation>The categories could not be read from Shopware: %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Unbekannter Fehler beim synchronisieren</source>
        <translation>Unknown error while synchronising</translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+24"/>
        <source>wurde auf %1 automatisch pausiert</source>
        <translation>was paused automatically on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 automatisch fortgesetzt</source>
        <translation>was resumed automatically on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 automatisch beendet</source>
        <translation>was ended automatically on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>The ad was paused on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>The ad was resumed on %1</translation>
    </message>
    <message>
        <location filename="../../db/StockEnd.h" line="+20"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>The ad was ended on %1</translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation>The ad could not be paused on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation>The ad could not be resumed on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation>The ad could not be ended on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch pausiert werden</source>
        <translation>The ad cannot be paused automatically on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch fortgesetzt werden</source>
        <translation>The ad cannot be resumed automatically on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch beendet werden</source>
        <translation>The ad cannot be ended automatically on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Änderungen aus dem Shop warten, bis die Anzeige dort von Hand gestoppt wird oder wieder Bestand da ist.</source>
        <translation>The shop&apos;s changes wait until the ad is stopped there by hand or stock is available again.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Shop meldet wieder Bestand; seine Änderungen werden wieder übernommen.</source>
        <translation>The shop reports stock again; its changes are taken over again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch neu eingestellt werden</source>
        <translation>The ad cannot be relisted automatically on %1</translation>
    </message>
    <message>
        <location filename="../../db/StockEnd.h" line="+1"/>
        <source>Die Anzeige wird auf %1 neu eingestellt</source>
        <translation>The ad is being relisted on %1</translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+1"/>
        <source>Wird demnächst wieder inseriert...</source>
        <translation>Will be listed again shortly...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wird auf %1 nicht neu eingestellt: der Shop meldet wieder keinen Bestand</source>
        <translation>The ad will not be relisted on %1: the shop reports no stock again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Lagerbestand kann auf %1 nicht abgeglichen werden; die Anzeige bleibt dort, wie sie ist</source>
        <translation>Stock cannot be synchronised on %1; the ad stays there as it is</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>The account of this ad no longer exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation>The ad could not be found</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+93"/>
        <source>Aktualisiere JTL Lager (%1/%2)</source>
        <translation>Updating JTL stock (%1/%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Lagerbestand konnte nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation>The stock could not be read from JTL-Wawi: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Aktualisiere JTL (%1/%2)</source>
        <translation>Updating JTL (%1/%2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Artikel konnten nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation>The articles could not be read from JTL-Wawi: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Diese Artikel konnten nicht vollständig aus JTL-Wawi gelesen werden und wurden übersprungen: %1</source>
        <translation>These articles could not be read completely from JTL-Wawi and were skipped: %1</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/DataFeedExport.cpp" line="+70"/>
        <location line="+23"/>
        <source>Datenfeed</source>
        <translation>Data feed</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Die Kennung dieser Installation konnte nicht gespeichert werden; es wurde kein Datenfeed erstellt.</source>
        <translation>The identifier of this installation could not be stored; no data feed was created.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Erzeuge XML Feed (%1/%2)</source>
        <translation>Creating XML feed (%1/%2)</translation>
    </message>
    <message>
        <location line="+36"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+13"/>
        <source>Fertig</source>
        <translation>Finished</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyNewItem.cpp" line="+125"/>
        <source>Afterbuy-Abgleich - Datenbankfehler: %1</source>
        <translation>Afterbuy sync - database error: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="+113"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+137"/>
        <location filename="../../shops/magento/MagentoNewItem.cpp" line="+181"/>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="+293"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="+480"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+401"/>
        <source>Der Artikel wurde neu eingelesen</source>
        <translation>The article was imported anew</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="+24"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+25"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+22"/>
        <source>Wird demnächst aktualisiert...</source>
        <translation>Will be updated shortly...</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyProductImport.cpp" line="+39"/>
        <source>Afterbuy abgeschlossen</source>
        <translation>Afterbuy finished</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Afterbuy nennt mehr als %1 Seiten; der Abgleich wurde dort beendet.</source>
        <translation>Afterbuy lists more than %1 pages; the sync stopped there.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ableich Afterbuy (%1/%2)</source>
        <translation>Syncing Afterbuy (%1/%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Afterbuy: Die Seite(n) %1 kamen unvollständig an; ihre übrigen Artikel werden beim nächsten Abgleich eingelesen.</source>
        <translation>Afterbuy: page(s) %1 arrived incomplete; their remaining articles will be read at the next sync.</translation>
    </message>
    <message>
        <location line="+80"/>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="+100"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+84"/>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="-181"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-114"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-106"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation>Will be listed/updated shortly...</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlCategoryImport.cpp" line="+60"/>
        <source>Die Kategorien konnten nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation>The categories could not be read from JTL-Wawi: %1</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlStockSync.cpp" line="+35"/>
        <source>Bestände JTL (%1/%2)</source>
        <translation>JTL stock levels (%1/%2)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Korrigiere Kategorien (%1/%2)</source>
        <translation>Correcting categories (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/WillhabenFeedExport.cpp" line="+78"/>
        <source>Erzeuge willhaben Feed</source>
        <translation>Creating willhaben feed</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Datenfeed willhaben</source>
        <translation>willhaben data feed</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Erzeuge willhaben Feed (%1/%2)</source>
        <translation>Creating willhaben feed (%1/%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Lade willhaben hoch</source>
        <translation>Uploading to willhaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../shops/jtl/JtlStockSync.cpp" line="+27"/>
        <source>Erledigt</source>
        <translation>Done</translation>
    </message>
    <message>
        <location filename="../../shops/ShopJson.cpp" line="+20"/>
        <source>Die Rückgabe konnte nicht gelesen werden: %1</source>
        <translation>The reply could not be read: %1</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyClient.cpp" line="+186"/>
        <source>Der neue Token der Schnittstelle %1 konnte nicht gespeichert werden, bitte in den Einstellungen neu generieren.</source>
        <translation>The new token of the interface %1 could not be saved, please generate it again in the settings.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keine Zugangsdaten hinterlegt</source>
        <translation>No credentials stored</translation>
    </message>
    <message>
        <location line="-21"/>
        <location filename="../../shops/ShopJson.cpp" line="+31"/>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+66"/>
        <source>Die Rückgabe ist kein gültiges Objekt</source>
        <translation>The reply is not a valid object</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Token wurde nicht zurückgegeben</source>
        <translation>The token was not returned</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Der Token für die Schnittstelle %1 konnte nicht erneuert werden, bitte in den Einstellungen generieren.</source>
        <translation>The token for the interface %1 could not be renewed, please generate it in the settings.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Keine freien Calls in der plentymarkets Anbindung</source>
        <translation>No free calls left in the plentymarkets connection</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten</source>
        <translation>You have exceeded the maximum number of plentymarkets API calls for today</translation>
    </message>
    <message>
        <location filename="../../shops/ShopJson.cpp" line="+11"/>
        <source>Die Rückgabe ist kein gültiges Array</source>
        <translation>The reply is not a valid array</translation>
    </message>
    <message>
        <location filename="../../shops/ShopPaging.cpp" line="+62"/>
        <source>Seite %1 der Liste konnte nicht gelesen werden; ohne Seitenzahl des Shops wurde der Abgleich dort abgebrochen, nichts wurde entfernt</source>
        <translation>Page %1 of the list could not be read; as the shop names no page count, the synchronisation stopped there and nothing was removed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Shop liefert mehr als %1 Seiten; der Abgleich wurde abgebrochen, nichts wurde entfernt</source>
        <translation>The shop returns more than %1 pages; the synchronisation was stopped and nothing was removed</translation>
    </message>
    <message>
        <location filename="../../shops/ShopPicture.cpp" line="+73"/>
        <source>Ungültiger Bildname: %1</source>
        <translation>Invalid picture name: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bildadresse abgelehnt (nur http und https): %1</source>
        <translation>Picture address refused (only http and https): %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bild konnte nicht geladen werden: %1</source>
        <translation>The picture could not be downloaded: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datei unter %1 ist kein Bild</source>
        <translation>The file at %1 is not a picture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bild konnte nicht gespeichert werden: %1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="-4"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation>The reply could not be read</translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoReplies.cpp" line="+69"/>
        <location line="+81"/>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+10"/>
        <location filename="../../shops/shopware/ShopwareRest.cpp" line="+43"/>
        <source>Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden</source>
        <translation>The reply could not be read, it has no success element</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Der Standardbildpfad konnte nicht ermittelt werden</source>
        <translation>The default picture path could not be determined</translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+33"/>
        <source>Lese shopware Kategorien (%1/%2)</source>
        <translation>Reading Shopware categories (%1/%2)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rootkategorie konnte weder gefunden noch angelegt werden</source>
        <translation>The root category could neither be found nor created</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceCategoryImport.cpp" line="+65"/>
        <location line="+32"/>
        <source>Lese Kategorien (%1/%2)</source>
        <translation>Reading categories (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-267"/>
        <source>Die Rückgabe ist keine Liste</source>
        <translation>The reply is not a list</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyCategoryImport.cpp" line="+28"/>
        <source>%1 Kategorien Seite %2</source>
        <translation>%1 categories page %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kategorien konnte nicht abgerufen werden, Token gültig?</source>
        <translation>Categories could not be retrieved, is the token valid?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON error: %1</source>
        <translation>JSON error: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Kategorien verarbeiten Seite %2</source>
        <translation>%1 processing categories page %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductContent.cpp" line="+137"/>
        <source>eine Variante ohne Nummer</source>
        <translation>a variation without a number</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+32"/>
        <source>Artikelvarianten können nicht eingelesen werden: %1</source>
        <translation>The article variants could not be read: %1</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>der Bestand einer Variante ist nicht lesbar</source>
        <translation>the stock of a variation cannot be read</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>der Shop nennt keine Varianten</source>
        <translation>the shop lists no variations</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeArticleImport.cpp" line="+58"/>
        <location line="+58"/>
        <source>Schnittstellenabgleich</source>
        <translation>Interface synchronisation</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen; es wurde nichts entfernt.</source>
        <translation>The synchronisation was stopped because the program is closing; nothing was removed.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Schnittstellenabgleich Seite %1</source>
        <translation>Interface synchronisation page %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+48"/>
        <location line="+10"/>
        <source>Artikel können nicht eingelesen werden: %1</source>
        <translation>The articles could not be read: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Artikelliste des Shops konnte nicht vollständig gelesen werden (die Seite %1 nennt keine weitere); es wurde nichts entfernt.</source>
        <translation>The shop&apos;s article list could not be read completely (page %1 names no further page); nothing was removed.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen.</source>
        <translation>The synchronisation was stopped because the program is closing.</translation>
    </message>
    <message>
        <location filename="../../shops/ShopNotice.cpp" line="+36"/>
        <source>Der Artikel &quot;%1&quot; (Nr. %2) wird nicht übernommen: %3</source>
        <translation>The article &quot;%1&quot; (no. %2) is not taken over: %3</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Der Shop-Abgleich hat %1 nicht geändert:</source>
        <translation>The shop synchronisation did not change %1:</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-4"/>
        <source>Lese Artikel (%1/%2)</source>
        <translation>Reading articles (%1/%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Das Einlesen wurde beim Beenden des Programms abgebrochen</source>
        <translation>The import was stopped because the program is closing</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyProductImport.cpp" line="-52"/>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="-160"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="-170"/>
        <location filename="../../shops/magento/MagentoNewItem.cpp" line="-75"/>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="-35"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="+66"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+105"/>
        <location line="+111"/>
        <source>der Shop nennt keinen Preis</source>
        <translation>the shop gives no price</translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-357"/>
        <location line="+4"/>
        <source>Die Artikelliste konnte nicht gelesen werden: %1</source>
        <translation>The article list could not be read: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+120"/>
        <source>Die Rückgabe war leer</source>
        <translation>The reply was empty</translation>
    </message>
    <message>
        <location line="-115"/>
        <location line="+32"/>
        <location line="+92"/>
        <source>Die Rückgabe war nicht erfolgreich</source>
        <translation>The reply was not successful</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Seite %1 der Artikelliste konnte nicht gelesen werden: %2</source>
        <translation>Page %1 of the article list could not be read: %2</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Die Details des Artikels %1 konnten nicht gelesen werden: %2</source>
        <translation>The details of article %1 could not be read: %2</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>seine Kategorie %1 hat keinen Ordner</source>
        <translation>its category %1 has no folder</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyArticleImport.cpp" line="+71"/>
        <location line="+37"/>
        <location filename="../../shops/plentymarkets/PlentyStockPass.cpp" line="+31"/>
        <location line="+51"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen</source>
        <translation>The synchronisation was cancelled when the program was closed</translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../../shops/plentymarkets/PlentyCategoryImport.cpp" line="-10"/>
        <source>Die Zugangsdaten sind falsch oder der Token ist abgelaufen</source>
        <translation>The credentials are wrong or the token has expired</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Artikelseite %1 von plentymarkets ist unvollständig</source>
        <translation>Article page %1 from plentymarkets is incomplete</translation>
    </message>
    <message>
        <location line="+103"/>
        <location filename="../../shops/plentymarkets/PlentyVariationContent.cpp" line="+57"/>
        <location line="+18"/>
        <source>Die Namen %1 konnten nicht von plentymarkets gelesen werden</source>
        <translation>The names %1 could not be read from plentymarkets</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-263"/>
        <source>%1 Artikel (%2/%3)</source>
        <translation>%1 articles (%2/%3)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>plentymarkets verweigert die Variationen des Artikels %1 (HTTP %2); der Artikel wurde übersprungen</source>
        <translation>plentymarkets refuses the variations of article %1 (HTTP %2); the article was skipped</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Variationen des Artikels %1 konnten nicht von plentymarkets gelesen werden</source>
        <translation>The variations of article %1 could not be read from plentymarkets</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyCatalogImport.cpp" line="+57"/>
        <source>@Ohne Kategorie</source>
        <translation>@No category</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyProductImport.cpp" line="-54"/>
        <location filename="../../shops/afterbuy/AfterbuyRequest.cpp" line="+92"/>
        <source>Afterbuy antwortet nicht (keine Verbindung oder Zeitüberschreitung).</source>
        <translation>Afterbuy does not answer (no connection or time-out).</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyRequest.cpp" line="-30"/>
        <source>Die Afterbuy-Adresse ist nicht verschlüsselt (https), die Zugangsdaten werden nicht gesendet.</source>
        <translation>The Afterbuy address is not encrypted (https); the credentials are not sent.</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeCategoryImport.cpp" line="+65"/>
        <source>Die Schnittstelle hat keine Kennung.</source>
        <translation>The interface has no identifier.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Die Kategorien konnten nicht gelesen werden: %1</source>
        <translation>The categories could not be read: %1</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeReplies.cpp" line="+19"/>
        <source>Artikel können nicht eingelesen werden: %1 %2</source>
        <translation>Articles cannot be read: %1 %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Schnittstelle meldet einen Fehler ohne Text.</source>
        <translation>The interface reports an error without a text.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>JSON error: %1 / %2</source>
        <translation>JSON error: %1 / %2</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedFile.cpp" line="+25"/>
        <location line="+13"/>
        <source>Die Feed-Datei %1 konnte nicht angelegt werden: %2</source>
        <translation>The feed file %1 could not be created: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Feed-Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The feed file %1 could not be written: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Feed-Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>The feed file %1 could not be read: %2</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedPublish.cpp" line="+40"/>
        <source>Der Datenfeed konnte nicht hochgeladen werden: %1</source>
        <translation>The data feed could not be uploaded: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ein neuer Datenfeed wurde erstellt und steht online zum Abruf bereit</source>
        <translation>A new data feed was created and is available online</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedUpload.cpp" line="+117"/>
        <source>Der Feed-Server hat nicht geantwortet.</source>
        <translation>The feed server did not answer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Feed-Server hat den Feed abgelehnt (HTTP %1).</source>
        <translation>The feed server refused the feed (HTTP %1).</translation>
    </message>
    <message numerus="yes">
        <location filename="../../shops/magento/MagentoArticleImport.cpp" line="+53"/>
        <source>Die Artikelliste des Shops endet nicht (mehr als %n Seiten)</source>
        <translation>
            <numerusform>The shop&apos;s article list does not end (more than %n page</numerusform>
            <numerusform>more than %n pages)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Aktualisiere Magento Artikel (%1/%2)</source>
        <translation>Updating Magento articles (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoClient.cpp" line="+29"/>
        <source>Ungültige Shop-Adresse: %1</source>
        <translation>Invalid shop address: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+58"/>
        <location line="+44"/>
        <source>Der Shop hat eine leere Antwort gesendet</source>
        <translation>The shop sent an empty reply</translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoNewItem.cpp" line="+49"/>
        <source>Magento-Abgleich - Datenbankfehler: %1</source>
        <translation>Magento sync - database error: %1</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="+203"/>
        <source>Plenty-Abgleich - Datenbankfehler: %1</source>
        <translation>Plenty synchronisation - database error: %1</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyStockPass.cpp" line="-35"/>
        <source>Die Bestandsseite %1 von plentymarkets ist unvollständig</source>
        <translation>Stock page %1 from plentymarkets is incomplete</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 Mengen (%2/%3)</source>
        <translation>%1 quantities (%2/%3)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Der Bestand des Artikels %1 konnte nicht gelesen werden</source>
        <translation>The stock of article %1 could not be read</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Mengen aktualisieren (%2/%3)</source>
        <translation>%1 updating quantities (%2/%3)</translation>
    </message>
    <message>
        <location filename="../../shops/Shopware.cpp" line="+21"/>
        <source>Einlesen der Shop-Schnittstellen</source>
        <translation>Import from the shop interfaces</translation>
    </message>
</context>
<context>
    <name>ShpockLoginDialog</name>
    <message>
        <location filename="../../accounts/ShpockLoginDialog.cpp" line="+14"/>
        <source>Bei shpock einloggen</source>
        <translation>Log in to shpock</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ich bin eingeloggt!</source>
        <translation>I am logged in!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login ausfüllen</source>
        <translation>Fill in login</translation>
    </message>
</context>
<context>
    <name>SoundFiles</name>
    <message>
        <location filename="../../common/SoundFiles.cpp" line="+20"/>
        <source>Die Datei ist nicht vorhanden</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nur WAV-Dateien können als Ton gewählt werden</source>
        <translation>Only WAV files can be chosen as a sound</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+8"/>
        <source>Die Datei kann nicht ersetzt werden</source>
        <translation>The file cannot be replaced</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+7"/>
        <source>Die Datei konnte nicht kopiert werden</source>
        <translation>The file could not be copied</translation>
    </message>
</context>
<context>
    <name>StartTimePlanning</name>
    <message>
        <location filename="../../adops/StartTimePlanning.ui" line="+5"/>
        <source>Startzeitplanung festlegen</source>
        <translation>Set start time schedule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lege hier fest, wann die gewählten Anzeigen automatisch inseriert werden sollen. Geplante Anzeigen werden in den Vorlagen zur besseren Übersicht ausgeblendet.</source>
        <translation>Set here when the selected ads are to be published automatically. Scheduled ads are hidden in the templates for a clearer overview.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zusätzlich kannst Du noch einen Zeitabstand zwischen den Anzeigen festlegen</source>
        <translation>You can also set a time interval between the ads</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minute(n) zwischen jeder Anzeige</source>
        <translation>minute(s) between each ad</translation>
    </message>
    <message numerus="yes">
        <location filename="../../adops/StartTimePlanning.cpp" line="+98"/>
        <source>%n Anzeige(n) sind noch online und wurden nicht geplant. Beende sie zuvor, um sie neu zu inserieren</source>
        <translation>
            <numerusform>%n ad is still online and was not scheduled. End it first to list it again</numerusform>
            <numerusform>%n ads are still online and were not scheduled. End them first to list them again</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../../tools/Statistics.ui" line="+7"/>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistik von</source>
        <translation>Statistics from</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistik bis</source>
        <translation>Statistics to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inserierte Anzeigen:</source>
        <translation>Ads posted:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen aktualisiert:</source>
        <translation>Ads updated:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pausiert:</source>
        <translation>Paused:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fortgesetzt:</source>
        <translation>Resumed:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gelöscht:</source>
        <translation>Deleted:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verlängert:</source>
        <translation>Extended:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfragen gesendet:</source>
        <translation>Enquiries sent:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachrichten beantwortet:</source>
        <translation>Messages answered:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ausgewählte Anzeigen</source>
        <translation>Selected ads</translation>
    </message>
    <message>
        <location filename="../../tools/Statistics.cpp" line="+57"/>
        <source>Alle Konten</source>
        <translation>All accounts</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Los</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Besucher- und Beobachterverlauf ausgewählter Anzeigen</source>
        <translation>Visitors and watchers of the selected ads over time</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Besucher eBay</source>
        <translation>Visitors eBay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beobachter eBay</source>
        <translation>Watchers eBay</translation>
    </message>
</context>
<context>
    <name>StoreProblem</name>
    <message>
        <location filename="../../db/StoreProblem.cpp" line="+39"/>
        <source>Der Datenträger mit der Datenbank %1 ist voll, Kalvento kann nichts speichern. Bitte schaffe Platz auf dem Datenträger und starte Kalvento erneut.</source>
        <translation>The drive holding the database %1 is full, Kalvento cannot save anything. Please free some space on the drive and start Kalvento again.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kalvento darf die Datenbank %1 nicht ändern: die Datei oder ihr Ordner ist schreibgeschützt. Bitte gib Dir Schreibrechte auf den Ordner und die Datei und starte Kalvento erneut.</source>
        <translation>Kalvento may not change the database %1: the file or its folder is read-only. Please give yourself write access to the folder and the file and start Kalvento again.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei %1 ist keine Kalvento-Datenbank (sie wurde ersetzt oder ist zerstört). Bitte lege die richtige Datei in das Datenverzeichnis oder spiele eine Datensicherung ein.</source>
        <translation>The file %1 is not a Kalvento database (it was replaced or is destroyed). Please put the right file into the data folder or restore a backup.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Datenbank %1 kann nicht geöffnet werden. Bitte prüfe, ob das Datenverzeichnis vorhanden ist und Du darin schreiben darfst.</source>
        <translation>The database %1 cannot be opened. Please check that the data folder exists and that you may write in it.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es konnte keine Verbindung zur Datenbank hergestellt werden %1</source>
        <translation>No connection to the database could be made %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datenbank ist defekt. Ich öffne den Explorer, klicke die kalventov2.sqlite mit rechts an und wähle Senden an -&gt; ZIP. Schicke diese als Anhang an</source>
        <translation>The database is damaged. I am opening the file manager: right-click kalventov2.sqlite and choose Send to -&gt; ZIP. Send it as an attachment to</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, wir versuchen sie zu reparieren.</source>
        <translation>, we will try to repair it.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <location filename="../../tools/Support.ui" line="+14"/>
        <source>Supportanfrage stellen</source>
        <translation>Send a support request</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Über welche E-Mail erreichen wir Dich?</source>
        <translation>Which e-mail address can we reach you at?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Beschreibe uns Dein Problem</source>
        <translation>Describe your problem</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>In Log-Dateien befinden sich keine Zugangsdaten oder ähnliche Sicherheitsrelevante Informationen. Hier werden insbesondere Fehler aufgezeichnet, die uns helfen können, Dein Problem zu beheben.</source>
        <translation>Log files contain no login data or similar security-relevant information. They mainly record errors that can help us solve your problem.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log-Datei von heute mitsenden</source>
        <translation>Send today&apos;s log file along</translation>
    </message>
    <message>
        <location filename="../../tools/Support.cpp" line="+101"/>
        <source>Die Support-Anfrage wird gesendet...</source>
        <translation>Sending the support request...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Das Senden wurde abgebrochen. Die Support-Anfrage kann trotzdem schon bei uns angekommen sein: bitte warte auf unsere Antwort, bevor Du sie noch einmal sendest.</source>
        <translation>Sending was cancelled. The support request may have reached us all the same: please wait for our reply before you send it again.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vielen Dank für Deine Nachricht, wir bearbeiten diese und melden uns schnellstmöglich bei Dir</source>
        <translation>Thank you for your message, we will look into it and get back to you as soon as possible</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Es tut mir leid, die Nachricht konnte nicht gesendet werden. Bitte nutze unsere Support-Email: </source>
        <translation>I am sorry, the message could not be sent. Please use our support e-mail: </translation>
    </message>
</context>
<context>
    <name>SupportAct</name>
    <message>
        <location filename="../../tools/SupportAct.ui" line="+14"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dieses Formular dient lediglich zu Supportzwecken</source>
        <translation>This form is for support purposes only</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Schlüssel</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>SupportRequest</name>
    <message>
        <location filename="../../tools/SupportRequest.cpp" line="+25"/>
        <source>Informationen für den Support:</source>
        <translation>Information for support:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mein Betriebssystem: </source>
        <translation>My operating system: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ich nutze MySQL als Datenbank</source>
        <translation>I use MySQL as my database</translation>
    </message>
</context>
<context>
    <name>TableReplaceGuard</name>
    <message>
        <location filename="../../db/TableReplaceGuard.cpp" line="+36"/>
        <source>Die Datenübertragung wurde nicht gestartet: ob an anderen Arbeitsplätzen das Programm läuft, ließ sich nicht lesen. Es wurde nichts verändert.</source>
        <translation>The data transfer was not started: whether the program is running on other workstations could not be read. Nothing was changed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datenübertragung wurde nicht gestartet: an %1 läuft das Programm gerade und kann Anzeigen inserieren, die Übertragung würde ihm alle Tabellen unter den Händen ersetzen. Es wurde nichts verändert. Bitte beende das Programm dort und starte die Übertragung dann erneut.</source>
        <translation>The data transfer was not started: the program is running on %1 and may publish ads; the transfer would replace every table under it. Nothing was changed. Please close the program there and start the transfer again.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Die Datenübertragung wurde nicht gestartet: an diesem Arbeitsplatz werden gerade %n Anzeige(n) veröffentlicht. Es wurde nichts verändert. Bitte warte, bis der Postausgang fertig ist, und starte die Übertragung dann erneut.</source>
        <translation>
            <numerusform>The data transfer was not started: %n ad is being published on this workstation right now. Nothing was changed. Please wait until the outbox has finished and start the transfer again.</numerusform>
            <numerusform>The data transfer was not started: %n ads are being published on this workstation right now. Nothing was changed. Please wait until the outbox has finished and start the transfer again.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetAccountBoxes</name>
    <message>
        <location filename="../../shops/setup/TargetAccountBoxes.cpp" line="+39"/>
        <source>Die Konten konnten nicht gelesen werden, darum lassen sich keine Zielkonten wählen und die Schnittstelle nicht speichern. Versuche es später noch einmal.</source>
        <translation>The accounts could not be read, so no target accounts can be chosen and the interface cannot be saved. Try again later.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>- Bitte auswählen -</source>
        <translation>- Please choose -</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Du musst unter &quot;Zielkonten und Datenquellen&quot; mindestens ein Zielkonto festlegen</source>
        <translation>You must set at least one target account under &quot;Target accounts and data sources&quot;</translation>
    </message>
</context>
<context>
    <name>TemplateAction</name>
    <message>
        <location filename="../../adops/TemplateAction.cpp" line="+82"/>
        <source>Neue Anzeige erstellt</source>
        <translation>New ad created</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde in den Vorlagen gespeichert</source>
        <translation>The ad was saved in the templates</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Neue Vorlagen</source>
        <translation>New templates</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Es wurden %n neue Vorlagen aus den gewählten Anzeigen erstellt</source>
        <translation>
            <numerusform>%n new template was created from the selected ads</numerusform>
            <numerusform>%n new templates were created from the selected ads</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../tools/UpdateCheck.cpp" line="+136"/>
        <source>Update-Suche nicht möglich</source>
        <translation>Update check failed</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Ein neues Update ist verfügbar</source>
        <translation>A new update is available</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Version ist %1, Deine ist %2. Bitte aktualisieren.</source>
        <translation>Version is %1, yours is %2. Please update.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version %1 ist verfügbar, Deine ist %2, klick mich doppelt für mehr Infos.</source>
        <translation>Version %1 is available, yours is %2, double-click me for more information.</translation>
    </message>
</context>
<context>
    <name>UploadAction</name>
    <message>
        <location filename="../../adops/UploadAction.cpp" line="+107"/>
        <source>In Anzeigenausgang legen</source>
        <translation>Put in outbox</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+100"/>
        <location line="+53"/>
        <source>Anzeigen im Ausgang</source>
        <translation>Ads in the outbox</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Die ausgewählen Anzeigen wurden in den Anzeigenausgang verschoben und werden demnächst inseriert</source>
        <translation>The selected ads were moved to the outbox and will be published shortly</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die ausgewählte Anzeige hat keine aktive Plattform, bitte füge diese hinzu</source>
        <translation>The selected ad has no active platform, please add one</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mehrere ausgewählte Anzeigen haben keine aktive Plattform, bitte füge diese hinzu</source>
        <translation>Several selected ads have no active platform, please add one</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eine Anzeige hat keinen Bestand und wurde ignoriert</source>
        <translation>One ad has no stock and was ignored</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Anzeigen haben keinen Bestand und wurden ignoriert</source>
        <translation>%1 ads have no stock and were ignored</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planung aufheben</source>
        <translation>Cancel planning</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die ausgewählen Anzeigen werden demnächst aktualisiert</source>
        <translation>The selected ads will be updated shortly</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Erneut probieren</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die ausgewählen Anzeigen werden demnächst inseriert</source>
        <translation>The selected ads will be published shortly</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Eine Anzeige wird gerade inseriert und kann erst danach erneut probiert werden</source>
        <translation>One ad is being published right now and can only be tried again afterwards</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Anzeigen werden gerade inseriert und können erst danach erneut probiert werden</source>
        <translation>%1 ads are being published right now and can only be tried again afterwards</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inserieren abbrechen</source>
        <translation>Cancel listing</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Plattform hat diese Anzeigen schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden. Damit sie nicht doppelt online gehen, werden sie nicht erneut inseriert:

%1

Prüfe auf der Plattform, ob die Anzeige dort online ist. Mit &quot;%2&quot; gibst Du sie frei und legst sie in ihren Ordner zurück.</source>
        <translation>The platform has already accepted these ads, but their ad ID could not be saved. So that they do not go online twice, they are not listed again:

%1

Check on the platform whether the ad is online there. With &quot;%2&quot; you release them and put them back into their folder.</translation>
    </message>
</context>
<context>
    <name>WillhabenAdRefresh</name>
    <message>
        <location filename="../../workers/adsync/WillhabenAdRefresh.cpp" line="+55"/>
        <source>Die Anzeigen von willhaben konnten nicht gelesen werden</source>
        <translation>The ads from willhaben could not be read</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Geänderter Preis von willhaben wurde übernommen</source>
        <translation>Changed price from willhaben was taken over</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf willhaben</source>
        <translation>
            <numerusform>The ad has %n new visitor on willhaben</numerusform>
            <numerusform>The ad has %n new visitors on willhaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WillhabenLoginDialog</name>
    <message>
        <location filename="../../accounts/WillhabenLoginDialog.cpp" line="+13"/>
        <source>Bei willhaben einloggen</source>
        <translation>Log in to willhaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login vollständig</source>
        <translation>Login complete</translation>
    </message>
</context>
<context>
    <name>WorkerStopNotice</name>
    <message>
        <location filename="../WorkerStopNotice.cpp" line="+9"/>
        <source>Kalvento wird beendet</source>
        <translation>Kalvento is closing</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kalvento wartet, bis diese Arbeiten sicher abgeschlossen sind:
%1</source>
        <translation>Kalvento waits until this work has safely finished:
%1</translation>
    </message>
</context>
<context>
    <name>WorkerThreads</name>
    <message>
        <location filename="../WorkerThreads.cpp" line="+160"/>
        <source>Hintergrundarbeit</source>
        <translation>Background work</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <location filename="../../common/WriteFailure.cpp" line="+82"/>
        <source>Der Datenträger %1 ist voll, %2 konnte nicht geschrieben werden. Bitte schaffe dort Platz und versuche es erneut.</source>
        <translation>The drive %1 is full, %2 could not be written. Please free some space there and try again.</translation>
    </message>
</context>
<context>
    <name>condelegate</name>
    <message>
        <location filename="../../messages/condelegate.cpp" line="+364"/>
        <source>Antwort wird gerade gesendet...</source>
        <translation>Reply is being sent...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden fehlgeschlagen: %1</source>
        <translation>Sending failed: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.cpp" line="+35"/>
        <source>Das Programm wurde bereits gestartet.</source>
        <translation>The program is already running.</translation>
    </message>
</context>
</TS>
