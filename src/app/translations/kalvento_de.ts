<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>AccountList</name>
    <message>
        <location filename="../../folders/AccountList.cpp" line="+104"/>
        <source>Die Konten konnten nicht gelesen werden, die Kontenleiste zeigt den letzten Stand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountRemoval</name>
    <message>
        <location filename="../../db/AccountRemoval.cpp" line="+265"/>
        <source>Das Löschen wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountRemovalWait</name>
    <message>
        <location filename="../../settings/AccountRemovalWait.cpp" line="+93"/>
        <source>Das Konto wird gelöscht …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Programm wird beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Löschen wird abgebrochen …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionProgress</name>
    <message>
        <location filename="../../widgets/ActionProgress.cpp" line="+18"/>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Die Liste wird aktualisiert...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdActionFrame</name>
    <message>
        <location filename="../../adops/AdActionFrame.cpp" line="+119"/>
        <source>Sie wird gerade inseriert oder auf der Plattform geprüft; Ordner und Status folgen, sobald das abgeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Warte auf %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Für dieses Konto gibt es keine Anbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Plattform hat keinen Grund genannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ausgang unbekannt, das Warten wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht gesendet, die Aktion wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ausgang auf %1 unbekannt: das Warten wurde abgebrochen, die Plattform hat es vielleicht trotzdem ausgeführt. Der nächste Abgleich zeigt es.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Aktion wurde abgebrochen; die übrigen Anzeigen der Auswahl wurden nicht bearbeitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ob die Plattform diese Anzeigen schon geändert hat, ist offen; sie blieben hier, wie sie waren, und der nächste Abgleich zeigt es. Bitte wiederhole die Aktion nicht ungeprüft:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Die Änderungen sind gespeichert, die Liste zeigt aber noch den Stand davor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Abgebrochen: Die Änderungen sind gespeichert, die Liste wird neu geladen.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdHold</name>
    <message numerus="yes">
        <location filename="../../db/AdHold.cpp" line="+138"/>
        <source>%n Anzeige(n) werden gerade inseriert oder auf der Plattform geprüft und wurden nicht geändert. Ändere sie, wenn das Inserieren abgeschlossen ist.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdOperations</name>
    <message>
        <location filename="../../adops/AdOperations.cpp" line="+295"/>
        <source>Anzeigenupdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die geänderten Anzeigen wurden zur Aktualisierung in den Ausgang verschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mehrere Anzeigen sind bereits einem %1 Konto zugeordnet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdWriteResult</name>
    <message numerus="yes">
        <location filename="../../db/AdWriteResult.cpp" line="+31"/>
        <source>%n Anzeige(n) wurden inzwischen in einen anderen Ordner verschoben und nicht geändert. Sieh sie dir in ihrem neuen Ordner an.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) gibt es nicht mehr; sie wurden inzwischen gelöscht.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddItem</name>
    <message>
        <location filename="../../editor/AddItem.ui" line="+14"/>
        <source>Anzeige bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gebündelter Modus! Alle Änderungen werden in den zuvor markierten Anzeigen überschrieben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Grunddaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Titel *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Info: Titellänge auf eBay ist max. 65, auf Quoka 100 und shpock 45 Zeichen, der Überhang wird beim inserieren abgeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../editor/AddItemFields.cpp" line="+123"/>
        <source>Beschreibung *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Auswahl groß schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bulletpoints vor die Auswahl setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preis *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Festpreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Verhandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Verschenken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bester Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Kontaktdaten (nicht ausfüllen, wenn automatisch die Kontaktdaten des Kontos genommen werden sollen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Strasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trackingnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dienstleister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Postleitzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Interne Nummer (SKU, Artikelnummer oder EAN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Mehrere Bilder laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Bilder löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Bilder speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>eBay Kl.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-199"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>gebraucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Eigener Titel (0/45)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei shpock ist es sinnvoll, den Titel separat festzulegen, da nur wenig Zeichen erlaubt sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Locanto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Freifeld 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Autoresponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Diese Anzeige nicht automatisch verlängern (Wenn in den Einstellungen aktiviert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eigene Notiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Bilder werden hochgeladen....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/AddItem.cpp" line="+31"/>
        <source>Freifeld %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Nur Abholung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur Versand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versand und Abholung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>- keine Auswahl -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verkauft auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLZ und Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufspreis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Ware wird an folgende Adresse versendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkauf bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../../editor/AddItemFields.cpp" line="-48"/>
        <source>Ich biete an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ich suche nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Konten konnten nicht gelesen werden, darum öffnet sich der Editor nicht. Es wurde nichts geändert; versuche es später noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>- keine Änderung -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Anzeige schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deine Änderungen an der Anzeige sind nicht gespeichert.

Fenster trotzdem schließen? Die Änderungen gehen dann verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Fenster „%1“ sind Änderungen, die nicht gespeichert wurden.

Trotzdem beenden? Die Änderungen gehen dann verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/AddItemFields.cpp" line="-11"/>
        <source>Titel (%1/%2) *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Für willhaben.at kann kein Gesuch erstellt werden, diese Funktion wird von der Plattform nicht unterstützt. Ich ändere den Anzeigentyp auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Aus Vorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aus Vorlage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neue Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue Anzeige: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bearbeiten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mehrere Anzeigen gebündelt bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Beschreibung (%1 Zeichen) *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telefon (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eigener Titel (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/AddItemLoad.cpp" line="+116"/>
        <location filename="../../editor/AddItemSave.cpp" line="+732"/>
        <location line="+11"/>
        <source>Der Datensatz ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte nicht aus der Datenbank gelesen werden. Sie ist unverändert gespeichert; öffne sie später noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Du kannst Preisanpassungen mit z.B. +1 oder -1 machen, auch prozentual mit -10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kontaktdaten entfernen. Es werden automatisch die beim Konto hinterlegten Kontaktdaten verwendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <source>-- Keine Änderung --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/AddItemPages.cpp" line="+59"/>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Das Bild %1 ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ein oder mehrere Bilder konnten nicht gefunden werden, korrigiere diese ggf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Bilder auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Bilder speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/AddItemBulk.cpp" line="+113"/>
        <source>Bitte als Preis einen vollen Betrag oder eine Preisanpassung wie +5, -3 oder -10% angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeigenmerkmale bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast Anzeigenmerkmale hinzugefügt. Beim gebündelten Bearbeiten werden dadurch bereits bestehende Angaben bei allen ausgewählten Anzeigen überschrieben. Weitermachen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Markierung: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neuer Titel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Änderung Verkaufsland: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preisänderung: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Postleitzahl: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Plattform, auf der verkauft wurde: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Anzeigentyp: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das eBay Kleinanzeigen Konto auf %1 ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das markt.de Konto auf %1 ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Quoka Konto auf %1 ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Autoresponder-Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Trackingnummernfeld auf %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das Freifeld %1 auf %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adresse wird entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Den Kontaktnamen auf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Telefonnummer auf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Strasse auf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die SKU auf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Peistyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die automatische Verlängerung deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die automatische Verlängerung aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Versandoption Quoka auf %1 ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Plattform eBay Kleinanzeigen aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform eBay Kleinanzeigen deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform markt.de aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform markt.de deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform Quoka aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform Quoka deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die eBay Kleinanzeigen Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die markt.de Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Quoka Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bild %1 entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../editor/AddItemSave.cpp" line="-350"/>
        <source>Konnte Bild %1 nicht kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bild %1 auf: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gebündelt bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die folgenden Änderungen werden durchgeführt:

%1

Weitermachen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Abgebrochen: keine der ausgewählten Anzeigen wurde geändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde geändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datenbank hat die Änderung der Anzeige %1 abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; nachgesehen: die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde geändert. Deine Eingaben bleiben in diesem Fenster, speichere erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst nach, ob die Änderungen gespeichert sind, und ändert die Anzeigen nicht doppelt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Es lässt sich noch nicht nachsehen, ob die Änderungen gespeichert sind; damit keine Anzeige doppelt geändert wird, wurde nichts geschrieben. Deine Eingaben bleiben in diesem Fenster, versuche es gleich noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Eine frühere gebündelte Änderung dieser Anzeigen, deren Ausgang unbekannt war, ist gespeichert (nachgesehen). Damit keine Preisänderung doppelt angewandt wird, wurde nichts geschrieben. Prüfe die Preise in der Liste; speichere erneut, wenn sie noch einmal geändert werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Anzeigen werden gespeichert...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/AddItemBulk.cpp" line="+46"/>
        <source>Diese Anzeigen gibt es nicht mehr, sie wurden übersprungen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/AddItemSave.cpp" line="-476"/>
        <source>Bitte einen Titel für die Anzeige angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wenn Du 0,00 als Preis angibst, wird die Anzeige auf shpock als &quot;Zu verschenken&quot; angezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bitte eine Beschreibung für die Anzeige angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das @ Zeichen ist in Beschreibungen nicht erlaubt, auch wenn keine E-Mailadresse dahinter liegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Es wurden nicht alle Pflichtattribute ausgefüllt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Es wurde noch keine Kategorie für eBay Kleinanzeigen ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für markt.de ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Es wurde noch keine Kategorie für %1 ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für Quoka ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für gebraucht.de ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für shpock ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>Es wurde noch keine Kategorie für Locanto ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Es wurde noch keine Kategorie für willhaben ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Warte auf die Datenbank: ein anderer Arbeitsplatz hält diese Anzeige gesperrt (seit %1 s, höchstens %2 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <source>Bitte nur volle Beträge als Preis angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Bitte mindestens für eine Plattform Angaben machen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Das Bild %1 existiert nicht, bitte entfernen oder tauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Konnte Bild %1 nicht kopieren, bitte entfernen oder tauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Bitte sieh in der Anzeigenliste nach, ob die Änderung gespeichert ist, bevor Du erneut speicherst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Verbindung zum Datenbankserver ist unterbrochen. Deine Eingaben bleiben in diesem Fenster; speichere erneut, sobald der Server wieder erreichbar ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; nachgesehen: die Anzeige wurde nicht gespeichert. Deine Eingaben bleiben in diesem Fenster, speichere erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst nach, ob die Anzeige gespeichert ist, und speichert sie nicht doppelt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Es lässt sich noch nicht nachsehen, ob die Anzeige gespeichert ist; damit sie nicht doppelt gespeichert wird, wurde nichts geschrieben. Deine Eingaben bleiben in diesem Fenster, versuche es gleich noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+85"/>
        <source>wurde neu erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Daten für gebraucht.de konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+157"/>
        <source>Die Daten für shpock konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-154"/>
        <location line="+159"/>
        <source>Die Daten für willhaben konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Die Daten für Locanto konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Der Preis der Anzeige wurde eben an anderer Stelle geändert. Deine Änderungen wurden nicht gespeichert; das Fenster bleibt offen, speichere sie erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeige wird gerade inseriert oder auf der Plattform geprüft. Deine Änderungen wurden nicht gespeichert; das Fenster bleibt offen, speichere sie, wenn das Inserieren abgeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/BulkItemEdit.cpp" line="+62"/>
        <source>Der Preis ist kein voller Betrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Der Preis der Anzeige wurde eben an anderer Stelle geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-284"/>
        <source>wurde gebündelt geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/ItemChangeLog.cpp" line="+97"/>
        <source>Titel wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Autoresponder wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preis wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufspreis wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkaufsland wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preistyp wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angebotstyp wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kontaktname wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kontakt - Telefon wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strasse wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Anzeige für eBay Kleinanzeigen aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für eBay Kleinanzeigen wurden geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für eBay Kleinanzeigen wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige für Quoka aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für Quoka wurden geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für Quoka wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandoption für Quoka geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandoption für Quoka wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige für markt.de aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für markt.de wurden geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für markt.de wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/PlatformRowStore.cpp" line="+59"/>
        <source>Anzeige für %1 wurde aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für %1 wurden geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für %1 wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Separater Titel für %1 wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/EditorSql.cpp" line="+166"/>
        <location line="+14"/>
        <source>Der neue Preis ist zu groß</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApiFactory</name>
    <message>
        <location filename="../../platforms/ApiFactory.cpp" line="+118"/>
        <source>Für die Plattform &quot;%1&quot; gibt es keine Anbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/ApiFactory.h" line="+49"/>
        <source>Die Anbindung für &quot;%1&quot; bietet diese Funktion nicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApiRequest</name>
    <message>
        <location filename="../../platforms/ApiRequest.cpp" line="+103"/>
        <source>Die Antwort von %1 ist ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 hat die Anfrage zu oft umgeleitet (mehr als %2 Mal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 hat auf eine unzulässige Adresse umgeleitet: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ungültige Adresse: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Zeitüberschreitung: %1 hat nach %2 s nicht geantwortet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 hat mit dem Fehler HTTP %2 geantwortet (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keine Verbindung zu %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 hat die Anfrage umgeleitet (HTTP %2); Umleitungen werden nicht verfolgt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die komprimierte Antwort von %1 ist beschädigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 hat keine gültige Antwort geschickt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Die Adresse %1 ist nicht verschlüsselt (https); die Zugangsdaten werden nicht gesendet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api_Ebay</name>
    <message>
        <location filename="../../platforms/ebay/Api_Ebay.cpp" line="+112"/>
        <source>eBay hat keinen Token geliefert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Die Antwort von eBay konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/ebay/Api_EbayListings.cpp" line="+91"/>
        <source>eBay hat die Anzahl der Seiten nicht gemeldet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+164"/>
        <source>eBay hat die Anfrage abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+206"/>
        <location line="+26"/>
        <source>die Antwort ist unvollständig (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-210"/>
        <source>eBay hat die Anfrage ohne Begründung abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Antwort kam nicht von der eBay-Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>eBay-Seite %1 konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: sein Preis ist in %2, nicht in Euro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: eBay nennt keinen lesbaren Preis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: der Rabatt ergibt keinen Preis über 0 € (%2 €).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>eBay-Seite %1 ist unvollständig: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>eBay hat den Zustand des Angebots nicht gemeldet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay meldet den unbekannten Zustand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Der eBay-Artikel %1 konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der eBay-Artikel %1 konnte nicht gelesen werden: die Antwort ist unvollständig (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Lese verkaufte eBay Artikel %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api_Ebay_Kleinanzeigen</name>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_Kleinanzeigen.cpp" line="+187"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenCategories.cpp" line="+25"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenConversations.cpp" line="+23"/>
        <source>eBay Kleinanzeigen hat eine leere Antwort geschickt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Antwort von eBay Kleinanzeigen ist kein gültiges JSON-Objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenAds.cpp" line="+60"/>
        <source>Die Statistik von eBay Kleinanzeigen konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenCategories.cpp" line="-12"/>
        <source>eBay Kleinanzeigen hat keinen Kategorienbaum geschickt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenConversations.cpp" line="+10"/>
        <source>Die Antwort von eBay Kleinanzeigen enthält keine Unterhaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>eBay Kleinanzeigen hat einen leeren Anhang geschickt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPictures.cpp" line="+35"/>
        <source>Das Bild %1 existiert nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPictures.cpp" line="-11"/>
        <source>Der Ordner für temporäre Bilder kann nicht angelegt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>eBay Kl.: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thumbnailUrl not found in response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bildupload fehlgeschlagen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPublishing.cpp" line="+62"/>
        <source>Du hast Dein Limit von 50 Anzeigen in 30 Tagen erreicht, jede weitere ist kostenpflichtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Der Ordner der Anzeigenbilder kann nicht angelegt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Ad Container nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ad Id konnte nicht ermittelt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Antwort beim Upload scheint fehlerhaft zu sein, reply: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Anmeldung des Kontos ist abgelaufen. Bearbeite das Konto in den Einstellungen und speichere es, damit es neu angemeldet wird (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Anzeige wurde auf eBay Kl. gelöscht und kann nicht aktualisiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeigentext zu lang, %1 Zeichen, 4000 erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api_Kalaydo</name>
    <message>
        <location filename="../../platforms/kalaydo/Api_Kalaydo.cpp" line="+60"/>
        <source>Die Zugangsdaten zu kalaydo konnten nicht geprüft werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Zugangsdaten zu kalaydo konnten nicht geprüft wertden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>kalaydo hat die Zugangsdaten nicht bestätigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/MarktDeReplies.cpp" line="+25"/>
        <source>Aktion konnte nicht gesetzt werden, Antwort ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat die Anfrage ohne Begründung abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat kein Ergebnis für die Anzeige gemeldet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Aktion wurde nicht ausgeführt (Status &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parserfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api_MarktDe</name>
    <message>
        <location filename="../../platforms/marktde/Api_MarktDe.cpp" line="+67"/>
        <source>Die Zugangsdaten zu markt.de konnten nicht geprüft werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zugangsdaten zu markt.de konnten nicht geprüft wertden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>markt.de hat die Zugangsdaten nicht bestätigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Die Nachrichten der Unterhaltung konnten nicht gelesen werden, Antwort ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/Api_MarktDePublishing.cpp" line="+232"/>
        <source>Anzeige konnte nicht gesendet werden, Antwort ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Keine Anzeigennummer gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+29"/>
        <source>Bilder konnten nicht hochgeladen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Anzeige konnte nicht aktiviert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Anzeige konnte nicht aktiviert werden, Antwort ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Bilder konnten nicht gesetzt werden, Antwort ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unbekannter Fehler beim setzen der Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/MarktDeReplies.cpp" line="-8"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+140"/>
        <source>Parserfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-144"/>
        <location line="+113"/>
        <source>Aktion konnte nicht gesetzt werden, Antwort ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Der Webservice hat die Anfrage ohne Begründung abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat kein Ergebnis für die Anzeige gemeldet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Aktion wurde nicht ausgeführt (Status &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+9"/>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kategorien konnte nicht gelesen werden, Antwort ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Keine imageIds gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api_Quoka</name>
    <message>
        <location filename="../../platforms/quoka/Api_Quoka.cpp" line="+97"/>
        <source>Die Adresse %1 ist nicht verschlüsselt (https); die Anfrage wird nicht gesendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quoka hat die Anmeldung nicht bestätigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka hat keine Antwort geschickt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaAds.cpp" line="+16"/>
        <source>Die Anzeigenliste von Quoka hat mehr als %1 Seiten; sie wurde nicht vollständig gelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Fehler beim lesen der Anzeigen Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Anzeigenliste von Quoka ist unvollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="+278"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaInbox.cpp" line="+52"/>
        <location line="+47"/>
        <source>Die Nachrichten konnten nicht abgerufen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Die Antwort von Quoka enthält keine Nachrichtenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Einstiegspunkt Nachrichten nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+170"/>
        <source>Konnte Nachrichteninhalt nicht lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+168"/>
        <source>Einstiegspunkt Nachrichtentexte nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-120"/>
        <source>getBigImageUrlFromAttachment error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <location filename="../../platforms/quoka/Api_QuokaMail.cpp" line="+54"/>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="-5"/>
        <source>keine JSON-Antwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Das Bild %1 konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden, Netzwerkfehler: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Konnte den Einstiegspunkt für den Bildupload nicht finden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Quoka hat für das Bild %1 keinen Speicherort genannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Nachrichten konnten nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quoka hat die Nachricht nicht angenommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Nachricht konnte nicht gelöscht werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaMail.cpp" line="-18"/>
        <source>Die Nachricht konnte nicht gesendet werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>GetCategoryMatches error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="-211"/>
        <source>Keine Informationen zum Token vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Antwort auf SetSecurity scheint fehlerhaft zu sein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api_Shpock</name>
    <message>
        <location filename="../../platforms/shpock/Api_Shpock.cpp" line="+140"/>
        <source>Keine Antwort von shpock beim Anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Zugangsdaten sind ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockAds.cpp" line="+104"/>
        <location filename="../../platforms/shpock/Api_ShpockConversations.cpp" line="+122"/>
        <location line="+24"/>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="+126"/>
        <location line="+169"/>
        <source>Die Anmeldung bei shpock ist fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Abfragedefinitionen für shpock sind nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Artikelliste von shpock hat mehr als %1 Seiten und wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+9"/>
        <source>Die Antwort beim Artikel abrufen scheint fehlerhaft zu sein, reply: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Artikelliste von shpock ist unvollständig, sie hat sich beim Lesen geändert oder eine Seite fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockConversations.cpp" line="-89"/>
        <source>Die Unterhaltung kann ohne Datenbank nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Unterhaltung wurde nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die gespeicherte Unterhaltung ist beschädigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keine gültige Antwort von shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>shpock hat die Aktion abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannter Fehler, bitte Kalvento Support benachrichtigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Es fehlt die interne Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Der Betrag des Angebots ist ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockLocation.cpp" line="+27"/>
        <source>Keinen Ort zur angegebenen Adresse gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="-107"/>
        <source>Adresse nicht gefunden, bitte Kontoeinstellungen prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Postleitzahl bzw. die Adresse konnte nicht aufgelöst werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockPictures.cpp" line="+87"/>
        <source>Das Bild(%1) %2 konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Bild(%1) %2 konnte nicht geladen werden: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Netzwerkfehler - %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="-53"/>
        <source>Die Inseratsinformationen konnten nicht geladen werden, versuche es später noch mal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Hinterlege Deine Adresse in den Kontoeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Ein uns unbekannter Fehler ist aufgetreten. Bitte den Support kontaktieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keine gültige Antwort von shpock beim Einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <source>shpock hat das Inserat abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <source>Unbekannter Fehler! Frag mal den Support :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keine Antwort von shpock beim Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anzeige konnte auf shpock nicht beendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unbekannter Fehler beim beenden auf shpock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api_Willhaben</name>
    <message>
        <location filename="../../platforms/willhaben/Api_Willhaben.cpp" line="+116"/>
        <location filename="../../platforms/willhaben/Api_WillhabenEditing.cpp" line="+150"/>
        <location line="+13"/>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Sitzung bei willhaben ist abgelaufen. Bitte in den Kontoeinstellungen erneut einloggen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Login nicht möglich: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenAdList.cpp" line="+91"/>
        <source>Die Anmeldung bei willhaben ist fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+88"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Die Anzeigenliste von willhaben ist unvollständig, sie hat sich beim Lesen geändert oder eine Seite fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das willhaben-Konto hat mehr als %1 Anzeigen; die Liste wurde nach %2 Seiten abgebrochen und nicht übernommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenMessaging.cpp" line="+75"/>
        <source>Anhänge werden derzeit noch nicht unterstützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Nachricht kann im Moment nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Unterhaltung konnte bei willhaben nicht gelöscht werden (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../platforms/willhaben/Api_WillhabenStates.cpp" line="+84"/>
        <source>HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPages.cpp" line="+65"/>
        <location line="+11"/>
        <location line="+36"/>
        <source>Nachricht konnte nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Du musst eine Nachricht manuell über willhaben senden und die Bedingungen akzeptieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPictures.cpp" line="+37"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPublishing.cpp" line="+69"/>
        <source>Beim übermitteln der Grunddaten ist ein Fehler aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>willhaben scheint Änderungen vorgenommen zu haben, bitte Kalvento Support kontaktieren und prüfen lassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Habe keine AdId erhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unbekannter Fehler beim inserieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenStates.cpp" line="-11"/>
        <source>Die Anzeige hat keine willhaben-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>willhaben hat die Änderung der Anzeige %1 nicht bestätigt: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Antwort von willhaben auf das Löschen der Anzeige %1 ist nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>willhaben hat die Anzeige %1 nicht gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentFiles</name>
    <message>
        <location filename="../../common/AttachmentFiles.cpp" line="+40"/>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupArchiveReader</name>
    <message>
        <location filename="../../tools/BackupArchiveReader.cpp" line="+43"/>
        <location line="+6"/>
        <source>Ein Eintrag endet mitten in seinem Pfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Die Länge eines Pfads ist ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ein Eintrag endet vor seinem Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Länge eines Inhalts reicht über das Ende der Sicherung hinaus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+40"/>
        <location line="+51"/>
        <source>Ein Eintrag endet mitten in seinem Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Ein Inhalt hat keine Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die angegebene Größe eines Inhalts ist zu groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Kein Eintrag gelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Der Entpacker (zlib) konnte nicht gestartet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+19"/>
        <source>Ein Inhalt lässt sich nicht entpacken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ein Inhalt ist größer als angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hinter einem gepackten Inhalt stehen weitere Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ein Inhalt ist kleiner als angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Die Sicherung lässt sich nicht lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Abschlussvermerk passt nicht zur Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupArchiveWriter</name>
    <message>
        <location filename="../../tools/BackupArchiveWriter.cpp" line="+81"/>
        <source>Der Packer (zlib) konnte nicht gestartet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+33"/>
        <source>Die Datei ist zu groß für die Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BetaDialog</name>
    <message>
        <location filename="../../tools/BetaDialog.ui" line="+14"/>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Benachrichtige mich bei neuen Beta-Versionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/BetaDialog.cpp" line="+42"/>
        <source>Suche nach Informationen zur Beta...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updateinformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitte warte einen Moment, ich lade die letzten Änderungen und prüfe Deine Version...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Heute, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gestern, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorgestern, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Die neueste Beta konnte nicht abgefragt werden. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installiert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein %1 ist bereits die aktuelle Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Erneut installieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Größe der Beta wird abgefragt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>die Adresse des Installers ist keine sichere Adresse (https).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>der Installer kam gepackt an (%1) statt wie angefragt ungepackt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>der Installer ist größer als angekündigt (mehr als %1 Byte).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+48"/>
        <source>der Downloadserver hat die Anfrage abgelehnt (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-34"/>
        <source>der Installer kam unvollständig an (%1 von %2 Byte).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>der Installer konnte nicht gespeichert werden (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>der Downloadserver hat die Verbindung abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>der Downloadserver wurde nicht gefunden (keine Internetverbindung?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>der Downloadserver antwortet nicht (Zeitüberschreitung).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Verbindung zum Downloadserver ist abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Verbindung zum Downloadserver ist gescheitert (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Beta konnte nicht heruntergeladen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockList</name>
    <message>
        <location filename="../../messages/BlockList.ui" line="+7"/>
        <source>Blockierte Nutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Blockiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die nachfolgenden Nutzer wurden blockiert, neue Nachrichten werden nicht gemeldet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Per Rechtsklick kannst Du einzelne Blockierungen aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spamfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lege pro Zeile Inhalte fest, bei denen Nachrichten als Spam markiert werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Groß- und Kleinschreibung wird nicht beachtet, möglichst keine einzelnen Wörter nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blockade aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/BlockList.cpp" line="+24"/>
        <source>Blockiert am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzer ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plattform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Blockade von %1 aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wenn Du die Blockade von %1 aufhebst, kann der Nutzer Dir wieder Nachrichten schicken. Die Blockade wird nur im Programm aufgehoben, fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Blockade der markierten Nutzer aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wenn Du die Blockade aufhebst, können die Nutzer Dir wieder Nachrichten schicken. Die Blockade wird nur im Programm aufgehoben, fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Blockade konnte nicht aufgehoben werden: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserAction</name>
    <message>
        <location filename="../../adops/BrowserAction.cpp" line="+52"/>
        <source>Kann ich leider nicht im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Links zur markierten Anzeige wurde in die Zwischenablage kopiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Links der markierten Anzeigen wurden in die Zwischenablage kopiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserLogin</name>
    <message>
        <location filename="../../accounts/BrowserLogin.cpp" line="+39"/>
        <source>Der Browser für die Anmeldung konnte nicht geladen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserOpener</name>
    <message>
        <location filename="../../common/BrowserOpener.cpp" line="+60"/>
        <source>Die Adresse &quot;%1&quot; ist kein gültiger Web-Link und wird nicht geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <location filename="../../categories/Categories.ui" line="+14"/>
        <source>Kategorienauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lade...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/AdapterCategorySource.cpp" line="+52"/>
        <source>Für die Plattform &quot;%1&quot; gibt es keine Anbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/Categories.cpp" line="+54"/>
        <source>Kategorienvorschläge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesAttributes.cpp" line="+101"/>
        <source>Die Merkmale der Kategorie werden gelesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Attribute für die Kategorie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Datumsformat nicht erkannt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+59"/>
        <location line="+122"/>
        <location line="+128"/>
        <source>Bitte wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-188"/>
        <source>&lt;b&gt;Kontakt Name (nicht sichtbar) *&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Kontakt Adresse (nicht sichtbar) *&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Format 01.01.2020</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format 01.01.2020 14:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Gesundheit *&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mind. Pflichtimpfungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entwurmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tierarztcheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kastriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gechipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Der Server antwortete mit dem Status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Der Server hat nicht oder nicht lesbar geantwortet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Attribute konnten nicht geholt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Attribute von %1 konnten nicht geholt werden.

Grund: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesCrawlers.cpp" line="+72"/>
        <source>Kategorien konnten nicht vollständig gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Kategorien von %1 werden gelesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesTree.cpp" line="+185"/>
        <source>Die Kategorien für %1 konnten nicht geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Keine Kategorien verfügbar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Kein aktives Konto gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+34"/>
        <source>Lade Kategorien...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Die Konten konnten nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Die Kategorien für %1 sind beschädigt: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+45"/>
        <source>Wähle eine Kategorie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <source>-- Keine Änderung vornehmen --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/CategoryFileStore.cpp" line="+87"/>
        <source>Die Kategoriedatei konnte nicht heruntergeladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Kategoriedatei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/CategoryTreeText.cpp" line="+14"/>
        <source>Die Kategoriedatei ist unvollständig oder kein JSON (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Kategoriedatei hat nicht das erwartete Format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Kategoriedatei enthält keine Kategorien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/AttributeForm.cpp" line="+84"/>
        <source>Die Zeichen &quot;|&quot; und &quot;=&quot; sind in Attributwerten nicht erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Du hast weder Abholung noch Versand aktiviert, eine von beiden muss gewählt werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <location filename="../../adops/ClipboardAction.cpp" line="+100"/>
        <source>wurde aus Datensatz ID %1 dupliziert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Füge Datensätze aus Zwischenablage ein...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Abgebrochen: %1 von %2 Anzeigen wurden eingefügt, die übrigen sind unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eine ausgeschnittene Anzeige liegt nicht mehr in dem Ordner, aus dem sie ausgeschnitten wurde, oder ist inzwischen online. Sie wurde deshalb nur kopiert und bleibt erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ausgeschnittene Anzeigen liegen nicht mehr in dem Ordner, aus dem sie ausgeschnitten wurden, oder sind inzwischen online. Sie wurden deshalb nur kopiert und bleiben erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Community</name>
    <message>
        <location filename="../../community/Community.cpp" line="+100"/>
        <source>Account kann nicht geprüft werden, der Service scheint ein Problem zu haben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Chat ist nicht erreichbar: der Dienst antwortet nicht. Kalvento versucht es später erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anmeldung am Chat wurde abgelehnt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Chat-Server ist nicht erreichbar: seine Adresse ist ungültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Die Verbindung zum Chat-Server wurde unterbrochen. Kalvento verbindet sich später erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chat nicht erreichbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Privatchat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Der Chat-Server ist nicht erreichbar. Kalvento versucht es später erneut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunityThread</name>
    <message>
        <location filename="../../community/CommunityThread.cpp" line="+17"/>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1 User momentan Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunityWidget</name>
    <message>
        <location filename="../../community/CommunityWidget.ui" line="+59"/>
        <location filename="../../community/CommunityWidget.cpp" line="+229"/>
        <source>Nachrichten nicht erreichbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erneut versuchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nachricht verfassen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../community/CommunityWidget.cpp" line="-143"/>
        <source>Privatchat, schreib was...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Nachrichten werden erneut geladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Chat mit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Bevor Du Nachrichten schreibst, klicke auf Einstellungen und wechsle auf den Tab Community. Gib Dir einen richtigen Nicknamen und wähle ggf. ein Profilbild aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Die Nachricht konnte nicht gesendet werden, probiere es später noch einmal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../../widgets/ConfirmDialog.ui" line="+20"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Löschen bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sollen die ausgewählten Anzeigen wirklich beendet werden? Diese Aktion kann nicht rückgängig gemacht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../widgets/ConfirmDialog.cpp" line="+52"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fehlerhinweis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversationAdRunner</name>
    <message>
        <location filename="../../adops/ConversationAdRunner.cpp" line="+39"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Der Verkauf wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ sich nicht anlegen (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Glückwunsch! Die Anzeige liegt nun im Ordner &quot;Auf Zahlung warten&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversationPause</name>
    <message>
        <location filename="../../adops/ConversationPause.cpp" line="+55"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>wurde auf %1 manuell pausiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wurde auf %1 manuell fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Der neue Stand der Anzeige konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Anzeige wurde auf %1 pausiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Anzeige ist auf keiner Plattform pausiert oder aktiv; es wurde nichts fortgesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige ist auf %1 bereits pausiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige ist auf %1 bereits aktiv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf %1 lassen sich Anzeigen nicht pausieren; die Anzeige bleibt dort online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf %1 lassen sich Anzeigen nicht fortsetzen; dort ändert sich nichts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anzeige ist weder aktiv noch pausiert; es wurde nichts geändert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversationPlatform</name>
    <message>
        <location filename="../../messages/ConversationPlatform.cpp" line="+172"/>
        <source>Die Plattform hat die Aktion nicht ausgeführt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ausgang unbekannt, das Warten wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Konversation wird auf der Plattform entfernt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Konversation wird auf der Plattform blockiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das Warten wurde abgebrochen. Ob die Plattform diese Konversationen schon geändert hat, ist offen; hier blieben sie unverändert, der nächste Abruf der Nachrichten zeigt es. Bitte wiederhole die Aktion nicht ungeprüft:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nicht bearbeitet wurden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversationPopUp</name>
    <message>
        <location filename="../../messages/ConversationPopUp.cpp" line="+193"/>
        <source>Konversation mit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Bitte eine Nachricht eingeben, so ganz ohne wird das nichts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Antwort konnte nicht gesendet werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Da steht ja gar nichts drin :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Notiz konnte nicht gespeichert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die Konversation ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Blockieren bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nutzer melden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nachricht blockieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bestätigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die Konversation ist damit nicht wieder herstellbar, bist Du sicher?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Konversation konnte auf der Plattform nicht gelöscht werden, sie wird nur hier gelöscht: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>Die aktive Nachricht wurde gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Konto dieser Konversation ist nicht mehr vorhanden, das Angebot kann nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Warte auf Shpock...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Angebot gesendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dein Angebot wurde gesendet, abwarten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Nachrichten PopUp konnte aufgrund eines Fehlers nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationPopUp.ui" line="+6"/>
        <location filename="../../messages/ConversationPopUp.cpp" line="-285"/>
        <location line="+241"/>
        <source>Konversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Exzellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geht so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ausgewählte Anhänge löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Als Notiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blockieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../messages/ConversationSidePanel.cpp" line="+432"/>
        <source>Pausieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden / Verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+17"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Aktiv seit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>01.01.2019</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antwortrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Follower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationSidePanel.cpp" line="-192"/>
        <source>Nummer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Besucherstand: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beobachterstand: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anfragen bisher: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Letzter Bestand: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SKU: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Verkäufer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+20"/>
        <source>Aktiv seit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conversations</name>
    <message>
        <location filename="../../messages/Conversations.ui" line="+6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zurück zur Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Suchst Du etwas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Im Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blockliste / Spamfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archiv anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Exzellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geht so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ausgewählte Anhänge löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../messages/ReplyArea.cpp" line="+132"/>
        <source>Anhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Als Notiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Blockieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keine Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../messages/Conversations.cpp" line="+307"/>
        <source>Archivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeige im Browser aufrufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Konversation dauerhaft löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Texte neu einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hinweis zur Nachricht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/conversations/WillhabenConversations.cpp" line="+254"/>
        <source>Konnte die Nachrichteninhalte nicht lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/Conversations.cpp" line="-208"/>
        <source>150 Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>300 Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>500 Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Alle Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle unbeantworteten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle beantworteten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle ungelesenen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle markierten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bewertung offen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+121"/>
        <location filename="../../messages/MessageBubbles.cpp" line="+140"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>%1 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../messages/MessageBubbles.cpp" line="+2"/>
        <source>Gestern, %1 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Alle Konten anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationNotes.cpp" line="+50"/>
        <source>Notiz ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../messages/MessageBubbles.cpp" line="+90"/>
        <location filename="../../messages/PaneRenderer.cpp" line="+247"/>
        <location line="+18"/>
        <source>Deine Notiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsNotes.cpp" line="+43"/>
        <source>Hinweis zu ausgewählten Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dein Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/PaneRenderer.cpp" line="+8"/>
        <source>Der Nutzer hat keine Nachricht geschrieben, Du hast aber ein Angebot über %1 EUR erhalten, noch unterstützen wir das nicht, schau daher auf eBay Kleinanzeigen direkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Nachrichtenverlauf zu&lt;br/&gt;&lt;small&gt;%1 (Anzeigennummer: %2)&lt;/small&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+478"/>
        <source>Du hast geschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du über &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Deal bestätigen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deal abbrechen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angebot von %1 annehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gegenangebot machen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Hinweis:&lt;/b&gt; Deine Kommentare sind öffentlich sichtbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Trackingnummer:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsPane.cpp" line="+176"/>
        <source>&lt;b&gt;Antwort wird gerade gesendet...&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ReplyArea.cpp" line="+0"/>
        <source>Anhang (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Text aus Vorlage wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vorlagen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Bilder auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsReply.cpp" line="+95"/>
        <source>%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/MessageBubbles.cpp" line="-38"/>
        <source>%1 über %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du verkaufst %1 für %2,00&amp;euro;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hast ein Angebot über %1 gemacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hat Dir ein Angebot über %1 gemacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>hast das Angebot über %1 akzeptiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>hat das Angebot über %1; akzeptiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hat Dein Angebot über %1 akzeptiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verkauft!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hast die Verhandlung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hat die Verhandlung abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Anzeigennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Du über</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Du hast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsActions.cpp" line="+86"/>
        <source>Bei diesen Konversationen konnte die Plattform nicht erreicht werden oder hat abgelehnt; sie wurden nur im Programm geändert:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Konversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Bestätigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die Konversation ist damit nicht wieder herstellbar, bist Du sicher?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Blockieren bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nutzer melden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachricht blockieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationOffers.cpp" line="+20"/>
        <source>Shpock hat die Aktion nicht angenommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Verkauft! Du hast den Deal bestätigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du hast das Angebot über %1 akzeptiert, Dein Partner muss den Deal noch bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Das Warten wurde abgebrochen. Shpock hat den Schritt vielleicht trotzdem angenommen; der nächste Abruf der Nachrichten zeigt es. Bitte sende ihn nicht ungeprüft noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsSend.cpp" line="+18"/>
        <source>Bitte eine Nachricht eingeben, so ganz ohne wird das nichts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mehrfachmarkierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast mehrere Nachrichten markiert. Alle erhalten die identische Antwort. Ist das gewollt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Für diese Konversationen wird gerade noch eine Antwort gesendet, sie erhalten diese nicht:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationRating.cpp" line="+69"/>
        <source>Die Bewertung wird gesendet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Warten wurde abgebrochen. Die Bewertung ist vielleicht trotzdem angekommen; bitte sende sie nicht ungeprüft noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Konversation ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Konto dieser Konversation ist nicht mehr vorhanden, die Bewertung kann nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deine Bewertung wurde erfolgreich gesendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Deine Bewertung konnte nicht gesendet werden, wurde ggf. schon bewertet? (Fehler: %1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ReplyArea.cpp" line="+8"/>
        <source>Die Druckdatei konnte nicht geschrieben werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kein Ordner &quot;pdf&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsTools.cpp" line="+111"/>
        <source>Die Nachrichtentexte werden mit dem nächsten Sync neu eingelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsOffers.cpp" line="+33"/>
        <source>Warte auf Shpock...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountryList</name>
    <message>
        <location filename="../../accounts/CountryList.cpp" line="+13"/>
        <location line="+208"/>
        <source>Deutschland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-207"/>
        <location line="+206"/>
        <source>Österreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+218"/>
        <source>Schweiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-217"/>
        <source>Afghanistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ägypten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Albanien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Algerien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antigua und Barbuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Äquatorialguinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Argentinien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aserbaidschan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Äthiopien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bangladesch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barbados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belgien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bhutan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolivien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bosnien und Herzegowina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Botsuana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brasilien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brunei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burkina Faso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burundi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Costa Rica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dänemark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominikanische Republik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dschibuti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecuador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>El Salvador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elfenbeinküste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eritrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Færøyene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fidschi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finnland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+168"/>
        <source>Frankreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-167"/>
        <source>Gabun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gambia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Georgien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ghana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grenada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Griechenland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grønland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Großbritannien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guatemala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guinea-Bissau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guyana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honduras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indonesien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Israel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+142"/>
        <source>Italien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Jamaika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jemen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jordanien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kambodscha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kamerun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kanada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kap Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kasachstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Katar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kirgistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiribati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kolumbien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Komoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kongo, Demokratische Republik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kongo, Republik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+125"/>
        <source>Kroatien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Kuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kuwait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesotho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libanon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liechtenstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Litauen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luxemburg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Madagaskar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malawi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malaysia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malediven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marokko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marshallinseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mauretanien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mauritius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mazedonien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mexiko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mikronesien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moldawien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongolei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Montenegro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mosambik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Myanmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Namibia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nauru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nepal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neuseeland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicaragua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+93"/>
        <source>Niederlande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Niger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nigeria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Niue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nordkorea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pakistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palästinensische Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Papua-Neuguinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+80"/>
        <source>Polen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Portugal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruanda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rumänien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salomonen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sambia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>San Marino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>São Tomé und Príncipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saudi-Arabien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schweden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Senegal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+68"/>
        <source>Serbien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Seychellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sierra Leone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simbabwe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Singapur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Slowakei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+51"/>
        <source>Slowenien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Somalia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Spanien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Sri Lanka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Kitts und Nevis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Lucia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Vincent und die Grenadinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Südafrika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sudan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Südkorea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suriname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swasiland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syrien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tadschikistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiwan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tansania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thailand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timor-Leste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Togo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trinidad und Tobago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tschad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Tschechien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Tunesien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Türkei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Turkmenistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turks- und Caicosinseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuvalu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uganda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukraine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Ungarn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Uruguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usbekistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vanuatu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vatikanstadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venezuela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vereinigte Arabische Emirate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weißrussland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zentralafrikanische Republik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zypern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Sonstige</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../../io/CsvImport.ui" line="+6"/>
        <source>Importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wähle eine Datei aus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datei auswählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>oder gib eine URL zu einem Export im CSV Format ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sollen die Anzeigen einem Konto zugeordnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wie soll importiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Updatefeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trennzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Eingeschlossen durch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Zeile hat Spalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zu importierende Spalten zuweisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../io/CsvColumns.cpp" line="+34"/>
        <source>id - Interne Datenbank ID (nur aktualisierend)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>canextend - Internes Verlängerungsfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account - Konto ID eBay Kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_marktde - Konto ID markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_kalaydo - Konto ID kalaydo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_quoka - Konto ID Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktdecatid - Kategoriennummer markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydocatid - Kategoriennummer kalaydo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quokacatid - Kategoriennummer Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>categoryid - Kategoriennummer eBay Kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktdecatattr - Attribute markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydocatattr - Attribute kalaydo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quokacatattr - Attribute Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attribute - Attribute eBay Kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktde_active - Plattform markt.de aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydo_active - Plattform kalaydo aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quoka_active - Plattform Quoka aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ebay_active - Plattform eBay Kleinanzeigen aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title - Anzeigentitel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>price - Preis (Ganzzahl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sku - Eigene Artikelnummer (wird nicht übertragen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adtype - Anzeigentyp (0=Angebot, 1=Gesuch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pricetype - Preistyp (0=Fest, 1=VB, 2=Verschenken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>postalcode - Standort/Postleitzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>street - Standort/Strasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>myname - Kontakt-Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>myphone - Kontakt-Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>desc - Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marker - Farbliche Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planning - Startzeitplanung (yyyy-MM-dd HH:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>notes - Interne Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Externe ID - In Verbindung mit Schnittstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disableextend - Anzeige nicht autom. verlängern = 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quantity - Verfügbare Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>currency - Währung (shpock)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>facebookcategory - Kategorienbezeichnung Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>autoresponder - Text für automatische Antwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shopurl - Vollständige URL zum Angebot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../io/CsvImport.cpp" line="+68"/>
        <source>Wähle bitte eine Datei aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Alle als neue Anzeige anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen aktualisieren, nichts neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen aktualisieren, neue anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Ohne Kontenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Gespeicherte Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sollen die zuletzt verwendeten Einstellungen zu dieser Datei geladen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>CSV Datei laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV oder Text Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Datei konnte nicht gefunden werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei konnte nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Gleichnamige Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sollen gleichnamige Felder automatisch zugewiesen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ohne Kopf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Diese Zelle hat keine Spalte in der Kopfzeile und wird nicht importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>- Keine Zuweisung -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Die Datei wird geladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die angegebene URL scheint nicht gültig zu sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+107"/>
        <source>%1 Bild(er) wurden nicht geladen, weil der Download abgebrochen wurde; die Bildfelder dieser Anzeigen behalten ihre Adressen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Statusänderungen werden an die Plattformen gesendet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Keine Textdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeichenkodierung: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei ist keine Textdatei im CSV-Format und kann nicht importiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei enthält keine Datenzeile, es gibt nichts zu importieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Es wurde keine Spalte zugewiesen. Bitte weise mindestens einer Spalte ein Feld zu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>1 Anzeige angelegt, %1 aktualisiert, %2 übersprungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Anzeigen angelegt, %2 aktualisiert, %3 übersprungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Es wurde kein Konto zugewiesen, außerdem ist auch kein Feld als Konto gemappt. Vorlagen müssen ein Konto beinhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Importfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beim Import sind Fehler aufgetreten, aktuell in der Zeile %1 (%2), soll ich abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Es wurden %1 Anzeige(n) importiert, %2 aktualisiert und %3 geplant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../io/CsvImportRun.cpp" line="+470"/>
        <source>Schwerer Fehler! Die Spaltenanzahl der Zeile %1 stimmen nicht mit der Kopfzeile überein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spalten Zeile: %1, Zugriffsversuch auf Spalte: %2, Spalten Kopf: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Das zu aktualisierende Feld wurde nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../io/ImportPictures.cpp" line="+74"/>
        <source>Download . </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../io/StateCommands.cpp" line="+129"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehlende Plattform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform %1 wird derzeit nicht unterstützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Die Anzeige konnte nicht auf %1 pausiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Das Konto der Anzeige gehört nicht zur Plattform %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Anzeige hat nicht den richtigen Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Status der Anzeige konnte nicht auf %1 geändert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 pausiert wurde, ist unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte nicht auf %1 fortgesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 fortgesetzt wurde, ist unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte nicht auf %1 beendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 beendet wurde, ist unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nicht gesendet, der Import wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Die Plattform hat keinen Grund genannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Bei %n Statusänderung(en) ist unbekannt, ob die Plattform sie ausgeführt hat; der nächste Abgleich der Anzeigen zeigt es:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Abgebrochen: %n weitere Statusänderung(en) wurden nicht gesendet und bleiben vorgemerkt.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <location filename="../DatabaseConnectDialog.ui" line="+6"/>
        <source>Keine Verbindung zur Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>MySQL-Datenbank verwenden (ausgeschaltet: die lokale Datenbank dieses Rechners)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../DatabaseConnectDialog.cpp" line="+40"/>
        <source>Erneut versuchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Datenbankserver %1 (Port %2) ist nicht erreichbar oder antwortet nicht. Prüfe, ob der Server läuft und dieser Rechner ihn im Netz erreicht, und versuche es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Daten auf dem Server bleiben, wie sie sind. Du kannst unten die Verbindung ändern oder MySQL ausschalten und mit der lokalen Datenbank dieses Rechners starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die MySQL-Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbErrorText</name>
    <message>
        <location filename="../../db/DbErrorText.cpp" line="+55"/>
        <source>Die Datenbank oder der Datenträger ist voll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datenbankdatei ist beschädigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datenbank ist schreibgeschützt; es kann nichts gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beim Lesen oder Schreiben der Datenbankdatei meldete der Datenträger einen Fehler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Daten waren von einer anderen Änderung gesperrt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Verbindung zum Datenbankserver ist abgebrochen oder kam nicht zustande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Datenbankserver hat die Anmeldung abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Datenbank fehlt eine Tabelle oder Spalte, die Kalvento braucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>Meldung der Datenbank: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Datenbankserver %1 ist nicht erreichbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Verbindung zum Datenbankserver ist während der Änderung abgebrochen. Nichts davon wurde gespeichert; der Stand in der Datenbank ist der vor der Änderung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Verbindung zum Datenbankserver ist abgebrochen, bevor er die Änderung bestätigt hat. Sie wurde nicht noch einmal gesendet, damit nichts doppelt gespeichert wird; ob sie gespeichert wurde, ist unbekannt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dbfunc</name>
    <message>
        <location filename="../../db/DbfuncMaintenance.cpp" line="+36"/>
        <location line="+12"/>
        <location line="+52"/>
        <source>Die Datenbank konnte nicht aufgeräumt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Der Vorgang wurde erfolgreich abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datenbank wurde erfolgreich aufgeräumt, vorherige Größe: %1, danach %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../db/DbfuncWorkstations.cpp" line="+38"/>
        <location line="+26"/>
        <source>Anzeige wurde zur Neueinlesung gelöscht (%1,%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+19"/>
        <source>Gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../db/DbSchema.cpp" line="+297"/>
        <source>Die Datenbank-Trigger konnten nicht angelegt werden, weil dem MySQL-Benutzer das Recht TRIGGER fehlt. Zähler, Aktualisierungsmarken und veröffentlichte Kopien der Anzeigen werden dann nicht automatisch nachgeführt. Bitte gib dem Benutzer das Recht TRIGGER für diese Datenbank und starte das Programm neu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../db/DbfuncExport.cpp" line="+251"/>
        <location line="+7"/>
        <location line="+55"/>
        <source>%1 kann nicht erstellt werden, Fehler %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>kein vollständiger Pfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Export wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Daten konnten nicht vollständig aus der Datenbank gelesen werden, der Export wurde abgebrochen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Ob die Anzeigen bei %1 angekommen sind, ist unbekannt: die Sendung blieb ohne Antwort oder wurde abgebrochen. Bitte beim Empfänger prüfen, bevor sie noch einmal gesendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeigen konnten nicht an %1 gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Es wurden %n Nachricht(en) erfolgreich exportiert</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Es wurden %n Anzeige(n) erfolgreich exportiert</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../db/DbUpgrade.cpp" line="+43"/>
        <source>Wenn Du Gewerblich bist, ändere in den Einstellungen bei Quoka Konten die Nutzungsart auf Gewerblich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+397"/>
        <source>Die gespeicherte Datenbankversion „%1“ ist unlesbar. Die Datenbank wurde deshalb nicht aktualisiert; bitte wende Dich an den Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen: %2
Sie wird beim nächsten Start wiederholt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Datenbank wurde von einer neueren Kalvento-Version geschrieben (Datenbankversion %1, dieses Programm kennt bis Version %2). Damit nichts verloren geht, öffnet Kalvento sie nicht und ändert nichts daran. Bitte installiere die neueste Kalvento-Version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlLookups.cpp" line="+172"/>
        <source> - Feldname nicht erkannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../db/Dbfunc.cpp" line="+494"/>
        <source>Es ist schon eine Änderung in Arbeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../db/DbfuncStartup.cpp" line="+135"/>
        <source>Die Datenbankdatei %1 ist leer (0 Byte): die gespeicherten Daten fehlen, etwa nach einem Absturz oder auf einem vollen Datenträger.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteAction</name>
    <message>
        <location filename="../../adops/DeleteAction.cpp" line="+113"/>
        <source>Planung löschen bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und die Planung gelöscht. Soll ich das machen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Inserieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und nicht inseriert. Soll ich das machen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sollen die ausgewählten Anzeigen wirklich endgültig gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Planung aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Fertig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abgebrochen: %1 von %2 Anzeigen wurden bearbeitet, die übrigen sind unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es wurden nur %1 von %2 Anzeigen bearbeitet, die übrigen sind unverändert. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bei einer Anzeige ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den Vorlagenhauptordner verschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bei %1 Anzeigen ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den Vorlagenhauptordner verschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eine Anzeige wird gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Anzeigen werden gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die Anzeigen werden aus der Datenbank entfernt, aktive und reservierte Anzeigen werden beim nächsten Sync neu eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Eine Anzeige ist nur auf Quoka oder kalaydo online und wurde nicht entfernt, da sie beim nächsten Sync nicht vollständig neu eingelesen wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Anzeigen sind nur auf Quoka oder kalaydo online und wurden nicht entfernt, da sie beim nächsten Sync nicht vollständig neu eingelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Nachrichten werden aus der Datenbank entfernt und ggf. beim nächsten Sync neu eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Unterhaltung konnte nicht aus der Datenbank entfernt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ebay</name>
    <message>
        <location filename="../../shops/Ebay.cpp" line="+37"/>
        <source>Einlesen der eBay-Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Die Anzahl der eBay-Seiten konnte nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>eBay: %1 von %2 Seiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>eBay Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eBay Schnittstelle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/EbayListingImport.cpp" line="+105"/>
        <source>Alle Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Der Artikel wurde neu eingelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/EbayRemovals.cpp" line="+35"/>
        <source>Die verkauften eBay-Artikel konnten nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Der eBay-Artikel %1 fehlt in der Angebotsliste, eBay hat sein Ende aber nicht bestätigt (%2); die Anzeige bleibt, wie sie ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Suche nach gelöschten Artikeln (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ist nicht mehr bei eBay aktiv und wurde gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EbayKlReplies</name>
    <message>
        <location filename="../../platforms/ebaykl/EbayKlReplies.cpp" line="+89"/>
        <location line="+20"/>
        <source>eBay Kleinanzeigen hat eine leere Antwort geschickt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>eBay Kleinanzeigen hat eine Webseite statt einer Antwort geschickt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Antwort von eBay Kleinanzeigen enthält keine Kontodaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Gewerblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Privat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Privater Anbieter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gewerblicher Anbieter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anbietertyp unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EbayKl_Ads</name>
    <message>
        <location filename="../../workers/adsync/EbayKl_Ads.cpp" line="+46"/>
        <source>Anzeigenabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Die Anzeige wurde auf %1 verlängert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/adsync/EbayKlAdRefresh.cpp" line="+68"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="+67"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+74"/>
        <source>Anzeigen erfolgreich aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="+50"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+8"/>
        <source>Datenbankfehler bei %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="-13"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+7"/>
        <source>Aktualisiere Anzeigen von %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>(Zugang ungültig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="+191"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+150"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+109"/>
        <source>Neue Anzeige eingelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preistyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Änderungen von eBay Kl. übernommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+50"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-81"/>
        <location line="+80"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-1"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+66"/>
        <source>Aktualisiere Anzeige %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-5"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-7"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="-1"/>
        <source>Die Anzeige wurde neu eingelesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/adsync/EbayKlStatsRefresh.cpp" line="+32"/>
        <source>Stats erfolgreich aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Neues im Kalvento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es gibt mehrere Neuigkeiten zu Deinen Anzeigen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Aktualisiere Statistik von %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+78"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf eBay Kleinanzeigen</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf eBay Kleinanzeigen</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Die Anzeige hat %n Beobachter weniger auf eBay Kleinanzeigen</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-81"/>
        <source>Die Anzeige wurde auf markt.de verlängert</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf markt.de</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="+7"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-116"/>
        <source>Anzeigen von %1 wurden aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+17"/>
        <source>Die Anzeige wurde auf Quoka verlängert</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf Quoka</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf Quoka</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EbayKl_Lister</name>
    <message>
        <location filename="../../workers/publishing/EbayKl_Lister.cpp" line="+33"/>
        <source>Veröffentlichen der Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Anzeige wird gerade bearbeitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Veröffentlichung unterbrochen: für diese Anzeige ist keine Vormerkung mehr da (Datenbank zurückgespielt, Datenverzeichnis ersetzt oder Vormerkung beschädigt), daher kann nicht geprüft werden, ob sie auf %1 schon online ist. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+106"/>
        <source>%1 – Die Anzeige ist vielleicht trotzdem online. Das wird geprüft; gesendet wird sie erst wieder, wenn sie dort fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKlPublisher.cpp" line="+155"/>
        <source>Versandangabe fehlt, Anzeige bearbeiten, eBay Kl. und Merkmal auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das eBay Kl. Konto ist deaktiviert. Prüfe in den Einstellungen den Status des Kontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du besitzt ein gewerbliches Konto und hast kein Impressum hinterlegt. Gehe bitte in die Einstellungen, bearbeite Dein Konto und füge ein Impressum hinzu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Du hast keine Kategorie ausgewählt. Bitte korrigiere Deine Eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+168"/>
        <location line="+25"/>
        <source>eBay Kl: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/TwinGuard.cpp" line="+71"/>
        <source>Die Anzeige ist bereits mit identischem Titel und Preis online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es konnte nicht gelesen werden, ob eine Anzeige mit identischem Titel und Preis online ist oder noch geprüft wird (%1); die Anzeige wird deshalb nicht inseriert. Probiere es später erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKlPublisher.cpp" line="-56"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+248"/>
        <location filename="../../workers/publishing/QueuedStateChanges.cpp" line="+206"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>eBay Kl: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>wurde auf eBay Kleinanzeigen aktualisiert (AnzNr: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige konnte nicht aktualisiert werden, irgendwas ging schief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+25"/>
        <source>Anzeige konnte nicht inseriert werden, irgendwas ging schief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>wurde auf eBay Kleinanzeigen inseriert (AnzNr: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../workers/publishing/InterruptedPublications.cpp" line="+615"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-54"/>
        <source>Die Anzeige ist online (AnzNr: %1), ihre Nummer konnte aber nicht gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/ListerSql.cpp" line="+62"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-141"/>
        <source>willhaben: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>shpock: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>markt.de: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Login abgelaufen, Konto in den Einstellungen bearbeiten und speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA! Ich warte 2 Minuten und inseriere dann...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Für willhaben wurde keine Kategorie hinterlegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Für shpock wurde keine Kategorie hinterlegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Für markt.de wurde keine Kategorie hinterlegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/InterruptedPublications.cpp" line="-396"/>
        <source>Veröffentlichung unterbrochen: seit %1 konnte nicht geklärt werden, ob die Anzeige auf %2 schon online ist, denn %3. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Prüfung kam zu keinem Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Geprüft: die Anzeige ist nicht online; sie liegt nicht im Postausgang und wurde nicht erneut gesendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geprüft: die Anzeige ist auf %1 online, ihre Nummer ist gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Anmeldung fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Liste der eigenen Anzeigen dort war unvollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Liste der eigenen Anzeigen dort konnte nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+74"/>
        <source>eine passende Anzeige dort nennt keine Startzeit und ist so nicht von einer älteren zu unterscheiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-53"/>
        <source>dort passen mehrere Anzeigen zu ihr (AnzNr: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>die passende Anzeige dort (AnzNr: %1) passt ebenso zu einer anderen Anzeige, deren Veröffentlichung geprüft wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <source>der Arbeitsplatz &quot;%1&quot; hatte sie vorher übernommen und kann sie bis %2 noch inserieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AnzNr %1: hier gespeichert, dort nicht in der Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Veröffentlichung unterbrochen: der Arbeitsplatz &quot;%1&quot; hatte die Anzeige vorher zum Inserieren übernommen (%2) und vielleicht schon gesendet. Auf %3 kann jede dieser Anzeigen ihre sein: %4. Prüfe das dort, beende eine überzählige und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+98"/>
        <source>auf dem Konto %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>die Konten dort konnten nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>die Liste der eigenen Anzeigen des Kontos %1 dort war unvollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Liste der eigenen Anzeigen des Kontos %1 dort konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+51"/>
        <source>wurde auf %1 inseriert (AnzNr: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Start unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 €</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preis unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AnzNr %1: &quot;%2&quot;, %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> und %n weitere</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aus einer Sicherung wiederhergestellt (%2): auf %1 hat dieses Konto Anzeigen, die keiner Anzeige hier gehören (%3). Eine davon kann diese Anzeige sein, auch mit anderem Titel, Preis oder Text oder pausiert. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Anzeige konnte nicht für Deine Entscheidung zurückgehalten werden (%1). Sie bleibt zurückgehalten und wird später erneut geprüft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <source>%1 (zuletzt auf %2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-522"/>
        <source>Veröffentlichung unterbrochen: auf %1 kann nicht geprüft werden, ob die Anzeige schon online ist (%2). Bearbeite das Konto in den Einstellungen, oder gib die Anzeige mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-12"/>
        <source>wurde auf %1 aktualisiert (AnzNr: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishOneAd.cpp" line="+28"/>
        <source>Die Anzeige wurde erfolgreich auf markt.de inseriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf markt.de aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen inseriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf shpock inseriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf shpock aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf willhaben.at inseriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf willhaben.at aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKl_Lister.cpp" line="-223"/>
        <source>Die Veröffentlichung konnte nicht vorgemerkt werden (Datenverzeichnis nicht beschreibbar); die Anzeige wurde nicht gesendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishOneAd.cpp" line="+260"/>
        <source>Die Anzeige ist online, aber ihre Kopie für den Ordner &quot;Aktiv&quot; konnte nicht angelegt werden. Die Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Kopie der teilweise veröffentlichten Anzeige konnte nicht angelegt werden. Die Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Keine Änderungen notwendig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/QueuedStateChanges.cpp" line="-163"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+8"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/PublicationMatch.cpp" line="+73"/>
        <source>Veröffentlichung unterbrochen, wird geprüft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/TwinGuard.cpp" line="+34"/>
        <source>Eine Anzeige mit identischem Titel und Preis ist vielleicht schon online, das wird noch geprüft; diese Anzeige wird deshalb nicht inseriert. Probiere es erneut, sobald die Prüfung abgeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishedIdStore.cpp" line="+141"/>
        <source>im Anzeigenausgang mit &quot;Inserieren abbrechen&quot;, in &quot;Geplant&quot; mit &quot;Planung aufheben&quot;, in &quot;Aktiv&quot; und &quot;Reserviert&quot; mit &quot;Aktualisieren&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, bei ihr ist aber schon die Nummer %3 gespeichert: vielleicht sind beide Anzeigen online. Die gespeicherte Nummer bleibt; prüfe das dort, beende die überzählige Anzeige und gib diese dann frei (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, die Nummer konnte aber nicht gespeichert werden. Sie wurde jetzt übernommen; bitte prüfen Sie die Anzeige und geben Sie sie frei (%3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EbayLoginDialog</name>
    <message>
        <location filename="../../accounts/EbayLoginDialog.cpp" line="+16"/>
        <source>Bei eBay Kleinanzeigen einloggen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EbaySearchAgent</name>
    <message>
        <location filename="../../searchagents/EbaySearchAgent.cpp" line="+72"/>
        <source>Suchagenten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Neues Suchergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Es wurden mehrere neue Suchergebnisse gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Die Suche bei %1 konnte nicht gelesen werden (keine oder eine fehlerhafte Antwort). Der Suchagent versucht es bei jedem Lauf weiter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EbayTradingReplies</name>
    <message>
        <location filename="../../platforms/ebay/EbayTradingReplies.cpp" line="+111"/>
        <source>eBay meldet den Fehler %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditAction</name>
    <message>
        <location filename="../../adops/EditAction.cpp" line="+207"/>
        <location line="+3"/>
        <source>Anzeigen werden aktualisiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Anzeigen jetzt im Ausgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählen Anzeigen wurden zur Aktualisierung in den Anzeigenausgang verschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen werden aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählen Anzeigen wurden erneut zur Aktualisierung hinzugefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abgebrochen: Die Änderungen sind gespeichert, aber keine der Anzeigen wurde zur Aktualisierung in den Anzeigenausgang übernommen; die Liste wird neu geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ob die Anzeigen in den Anzeigenausgang übernommen wurden, lässt sich gerade nicht nachsehen; die Liste zeigt sie wie vor dem Speichern, bis sie neu geladen wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Änderung konnte nicht in den Anzeigenausgang übernommen werden; keine der Anzeigen wurde verschoben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er die Übernahme in den Anzeigenausgang bestätigt hat; nachgesehen: %n Anzeige(n) sind im Anzeigenausgang, die Liste zeigt den gespeicherten Stand.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) werden gerade inseriert und wurden nicht erneut hinzugefügt</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Änderungen sind gespeichert, gehen aber nicht auf die Plattform: diese Anzeigen hat die Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden, und sie werden nicht erneut inseriert, damit sie nicht doppelt online gehen:

%1

Prüfe auf der Plattform, ob die Anzeige dort online ist. Mit &quot;Inserieren abbrechen&quot; gibst Du sie frei und legst sie in ihren Ordner zurück.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <location filename="../../categories/EditCategory.ui" line="+14"/>
        <source>Neuer Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ordnername:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../categories/EditCategory.cpp" line="+11"/>
        <source>Ordner umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <location filename="../../adops/EndAction.cpp" line="+144"/>
        <source>Sonderoptionen gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In der Auswahl befinden sich Anzeigen, für die Sonderoptionen gebucht wurden. Diese gehen beim beenden verloren. Möchtest Du das wirklich?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Der Verkauf von &quot;%1&quot; wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ sich nicht anlegen (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1: nicht beendet, die Anzeige wird gerade inseriert oder geprüft: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beende %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: nichts zu beenden, das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: auf %2 nichts zu beenden, dort beendet das Programm keine Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: auf %2 nichts zu beenden (%3) Beende die Anzeige dort selbst, falls sie noch online ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beenden auf %1 fehlgeschlagen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wurde auf %1 manuell beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: nicht in &quot;Beendet&quot; abgelegt: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: nicht in den Verkaufsordner gelegt: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: Der Verkauf wurde nicht eingetragen, weil die Anzeige nicht überall beendet wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Beenden abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nichts zu beenden gab es hier:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nicht alles konnte erledigt werden:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndAd</name>
    <message>
        <location filename="../../adops/EndAd.ui" line="+7"/>
        <source>Anzeigen beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>War Deine Anzeige erfolgreich?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ja, Artikel oder Leistung verkauft für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>€</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mit welcher Konversation soll ich den Verkauf verknüpfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interessent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>margin-left: 6px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeige nicht beenden, größere Stückzahl vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>margin-left: 6px; margin-top: 6px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ware wird versendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empfänger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Postleitzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trackingnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auf welchen Plattformen soll die Anzeige gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>eBay Kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../adops/EndAd.cpp" line="+23"/>
        <source>Deutschland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>auf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anderweitig verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Heute, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gestern, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorgestern, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnquiryActions</name>
    <message>
        <location filename="../EnquiryActions.cpp" line="+34"/>
        <source>Du benötigst ein %1 Konto, um Anfragen zu stellen. Klicke auf Einstellungen und füges eins hinzu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Aus Spamschutzgründen kann nur eine Anfrage gleichzeitig gestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+28"/>
        <source>Anfragen für diese Plattform werden derzeit noch nicht unterstüzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Diese Anzeige wurde bereits gelöscht (ID: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Anfrage zu %1 wurde versendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfrage gesendet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtendAction</name>
    <message>
        <location filename="../../adops/ExtendAction.cpp" line="+63"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Anzeige konnte auf %1 nicht verlängert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>wurde auf %1 manuell verlängert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 verlängert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anzeige verlängern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derzeit muss keine der ausgewählten Anzeigen verlängert werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCategorySet</name>
    <message>
        <location filename="../../folders/FolderCategorySet.ui" line="+9"/>
        <location line="+9"/>
        <source>Kategoriezuweisung für diesen Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Du kannst hier Kategorien auswählen, die Anzeigen in diesem Ordner automatisch zugewiesen werden. Manuelle Zuweisungen werden damit nicht mehr berücksichtigt. Angelegte oder hereingezogene Anzeigen erhalten automatisch die ausgewählte Kategorie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>eBay Kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../folders/FolderCategorySet.cpp" line="+150"/>
        <source>Die Vorgaben wurden gespeichert, aber nicht auf die Anzeigen des Ordners übertragen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <location filename="../../tools/FolderCompressor.cpp" line="+124"/>
        <source>Backup wurde erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Backup wurde hier erstellt: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Backup konnte nicht erstellt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Der Datenordner %1 ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+80"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+9"/>
        <source>Beginne Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Die Datei %1 kann nicht angelegt werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+11"/>
        <source>Das Archiv konnte nicht geschrieben werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Datenbank ist nicht erreichbar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Tabellen der MySQL Datenbank konnten nicht vollständig gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Für die Kopie der Datenbank fehlt ein temporärer Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location line="+33"/>
        <source>Die Datenbank konnte nicht kopiert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Der Ordner %1 ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>Sichere %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+123"/>
        <source>Das Programm wurde beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-77"/>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 konnte nicht gesichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Wiederherstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Wiederherstellung wurde temporär durchgeführt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Wiederherstellung ist fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederherstellung fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederherstellung beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Sicherung %1 ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Ordner %1 kann nicht angelegt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Sicherung %1 ist nicht lesbar: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+84"/>
        <source>Wiederherstellung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Die Sicherung ist unvollständig oder beschädigt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <location line="+9"/>
        <source>Die Sicherung ist beschädigt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+26"/>
        <source>Die Sicherung enthält einen unzulässigen Pfad: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+63"/>
        <location filename="../../tools/MySqlTableDump.cpp" line="+93"/>
        <source>%1 kann nicht angelegt werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <source>%1 konnte nicht entpackt werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Sicherung enthält keine Tabellen der MySQL Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Sicherung enthält keine Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/MySqlTableDump.cpp" line="-14"/>
        <source>Sichere Tabelle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sichere Tabelle %1 (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Tabelle %1 konnte nicht vollständig gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>%1 konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <location filename="../../folders/FolderModel.cpp" line="+20"/>
        <source>(Inaktiv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Die Ergebnisse dieses Suchagenten liegen in einem Ordner, der bereits belegt ist (%1). Der Suchagent kann nicht verschoben oder gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+309"/>
        <source>Alle Konten wurden synchronsiert (%1,%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schnittstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../folders/FolderModelDrops.cpp" line="+256"/>
        <source>Verschiebe Anzeigen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Die Anzeigen konnten nicht verschoben werden. Es wurde nichts verschoben; Liste und Ordner zeigen den gespeicherten Stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ob die Anzeigen verschoben wurden, lässt sich gerade nicht nachsehen. Liste und Ordner zeigen den Stand vor dem Verschieben, bis sie neu geladen werden; bitte verschiebe erst danach erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Anzeigen wurden nicht verschoben: die Verbindung zum Datenbankserver brach ab, bevor er das Verschieben bestätigt hat; nachgesehen: nichts davon ist gespeichert. Liste und Ordner zeigen den gespeicherten Stand, bitte verschiebe die Anzeigen erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Verschiebe Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Erledigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Nur aktive Anzeigen können in einen Ordner unter „Aktiv“ verschoben werden. %n Anzeige(n) wurden deshalb nicht verschoben.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Abgebrochen: keine der Anzeigen wurde verschoben; Liste und Ordner zeigen den gespeicherten Stand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderTransaction</name>
    <message>
        <location filename="../../db/FolderSql.cpp" line="+29"/>
        <source>keine Verbindung zur Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+33"/>
        <source>Datensatz konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>die Änderung wurde zurückgenommen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderTreeBuilder</name>
    <message>
        <location filename="../../folders/FolderTreeBuilder.cpp" line="+106"/>
        <location line="+101"/>
        <source>(Inaktiv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf Zahlung warten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf Abholung warten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bezahlt, versenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigenausgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Geplant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Vorlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchagent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderTreeController</name>
    <message>
        <location filename="../../folders/FolderTreeActions.cpp" line="+44"/>
        <source>Ob der Ordner „%1“ gespeichert ist, lässt sich gerade nicht nachsehen. Der Ordnerbaum zeigt den gespeicherten Stand nach einem Neustart; ändere den Ordner erst danach erneut, damit es ihn nicht doppelt gibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Der Ordner „%1“ wurde nicht angelegt: die Verbindung zum Datenbankserver brach ab, nachgesehen: er ist nicht gespeichert. Bitte lege ihn erneut an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner „%1“ konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Der Ordner „%1“ wurde nicht umbenannt: die Verbindung zum Datenbankserver brach ab, nachgesehen: der Name ist nicht gespeichert. Bitte benenne ihn erneut um.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner „%1“ konnte nicht umbenannt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Ob der Ordner leer ist, lässt sich gerade nicht lesen; er wurde nicht gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden, er bleibt unverändert erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ob der Ordner „%1“ gelöscht wurde, lässt sich gerade nicht nachsehen. Der Ordnerbaum zeigt ihn, bis er neu geladen wird; bitte lösche ihn erst danach erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Ordner „%1“ wurde nicht gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er das Löschen bestätigt hat; nachgesehen: er ist unverändert erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Der Ordner „%1“ ist gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er das Löschen bestätigt hat; nachgesehen: das Löschen ist gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoldRelease</name>
    <message>
        <location filename="../../adops/HoldRelease.cpp" line="+67"/>
        <source>Diese Anzeigen hat der Arbeitsplatz &quot;%1&quot; zum Inserieren übernommen und nicht abgeschlossen:

%2

Brich nur ab, wenn das Programm dort nicht mehr läuft. Prüfe danach auf der Plattform, ob die Anzeige schon online ist, bevor Du sie erneut inserierst. Trotzdem abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diese Anzeigen hat der Arbeitsplatz &quot;%1&quot; zum Inserieren übernommen und nicht abgeschlossen:

%2

Gib sie nur frei, wenn das Programm dort nicht mehr läuft. Prüfe auf der Plattform, ob die Anzeige schon online ist, bevor Du sie erneut inserierst. Trotzdem freigeben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Diese Anzeigen hat die Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden:

%1

Wenn Du abbrichst, werden sie wieder in ihren ursprünglichen Ordner gelegt und nicht erneut inseriert. Prüfe danach auf der Plattform, ob die Anzeige dort online ist, und beende sie dort, wenn Du sie nicht mehr brauchst. Trotzdem abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diese Anzeigen sind zurückgehalten, denn die Plattform hat sie angenommen, ohne dass ihre Nummer hier gespeichert werden konnte:

%1

Wenn Du sie freigibst, bleiben sie, wo sie sind, mit den hier gespeicherten Nummern, und es wird nichts gesendet. Prüfe auf der Plattform, welche der genannten Anzeigen online sind, und beende dort die überzählige. Trotzdem freigeben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Die Anzeige konnte nicht freigegeben werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpHelpers</name>
    <message>
        <location filename="../../common/HttpHelpers.cpp" line="+211"/>
        <source>Die komprimierte Antwort von %1 ist beschädigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Die Rückgabe konnte nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Rückgabe ist kein gültiges Objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../common/ReplyBody.cpp" line="+176"/>
        <source>Die Antwort von %1 ist zu groß (mehr als %2 MB) und wurde verworfen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IApi</name>
    <message>
        <location filename="../../platforms/IApi.h" line="+213"/>
        <source>Pausieren wird von dieser Plattform nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fortsetzen wird von dieser Plattform nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden wird von dieser Plattform nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verlängern wird von dieser Plattform nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachrichten werden von dieser Plattform nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einstellen wird von dieser Plattform nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Lesen der Anzeigen wird von dieser Plattform nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCleaner</name>
    <message>
        <location filename="../../tools/AdDataJobs.cpp" line="+274"/>
        <source>Plattformkategorien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-232"/>
        <location line="+14"/>
        <source>Suche Dubletten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+198"/>
        <location filename="../../tools/PictureCleanupJobs.cpp" line="+244"/>
        <source>Suche beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Dubletten-Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>%1 Anzeigen sind mögliche Dubletten, rufe den Filter &quot;Mögliche Dubletten&quot; auf und prüfe die Ergebnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es wurden keine Dubletten gefunden, alles in Ordnung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+78"/>
        <location line="+47"/>
        <source>Stelle Verbindungen her...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+1"/>
        <location line="+97"/>
        <location line="+3"/>
        <source>Zuordnung beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Die Anzeigen konnten nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+98"/>
        <source>%1 Anzeige(n) wurden erfolgreich zugeordnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Suche Ordnerzuweisungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Korrigiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/OnlineAdCheck.cpp" line="+112"/>
        <location line="+57"/>
        <source>Fertig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Es ist kein aktives Konto vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Konten konnten nicht gelesen werden, keine Anzeige wurde geprüft, ihr Zustand bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Prüfe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 der ausgewählten Anzeigen konnten nicht geprüft werden, ihr Zustand bleibt unverändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alle ausgewählten Anzeigen wurden auf Aktualität geprüft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/PictureCleanupJobs.cpp" line="-107"/>
        <location line="+30"/>
        <location line="+11"/>
        <location line="+45"/>
        <source>Aufräumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Der Ordner Kalvento_Trash auf Deinem Desktop kann nicht angelegt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <location line="+58"/>
        <source>Räume auf...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+10"/>
        <location line="+46"/>
        <source>Aufräumen beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Das Verzeichnis konnte nicht gefunden werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Bildnamen konnten nicht aus der Datenbank gelesen werden, es wurde nichts verschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Prüfe %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 unnötige Daten wurden in Kalvento_Trash auf Deinem Desktop verschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suche Dateien...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Anzeigenmarkierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 Anzeigen mit fehlenden Bildern wurden &quot;GELB&quot; markiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <location filename="../../widgets/InputDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+17"/>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../widgets/InputDialog.cpp" line="+17"/>
        <source>Passwort wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Passwörter stimmen nicht überein, bitte prüfen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <location filename="../../widgets/InputTextDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deine Eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notiz löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListControls</name>
    <message>
        <location filename="../../adlist/ItemListControls.cpp" line="+30"/>
        <source>Startzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+381"/>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-380"/>
        <location line="+380"/>
        <source>Besucher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-379"/>
        <location line="+379"/>
        <source>Beobachter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-378"/>
        <source>Anzeigentitel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+119"/>
        <location line="+23"/>
        <source>Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Erstelldatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+381"/>
        <source>Anfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-380"/>
        <source>Startzeitplanung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+27"/>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Mit Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Beobachter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Noch nicht online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bereits online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestand &lt;= 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0 (nicht online)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen mit Sonderoptionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inaktive Plattformen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mögliche Dubletten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keine Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Anzeigen detailliert darstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen kompakt darstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alles markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Aufsteigend (A..Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absteigend (Z..A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Marker bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ohne Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Sortiert nach %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>absteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>aufsteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Anzeige bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gebündelt bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>Für die Änderung der Darstellung muss das Programm neu gestartet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plattformen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start/Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freifeld %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Anzeigenübersicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListDelegate</name>
    <message>
        <location filename="../../adlist/ItemListDelegate.cpp" line="+613"/>
        <source>Anzeige kann verlängert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Anzeige nicht mehr verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Online seit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>, bezahlt am </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, versendet am </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListReader</name>
    <message>
        <location filename="../../adlist/ItemListReader.cpp" line="+28"/>
        <source>Die Verbindung zum Datenbankserver ist nicht offen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Die Datenbank hat die Abfrage ohne Meldung abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datenbank hat die Abfrage abgelehnt (Fehler %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListWidget</name>
    <message>
        <location filename="../../adlist/ItemListWidget.cpp" line="+449"/>
        <source>Die Anzeigen konnten nicht aus der Datenbank gelesen werden, die Liste ist deshalb leer oder unvollständig. Es wurde nichts gelöscht.

Meldung der Datenbank: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Ansicht wurde nach %1 gefiltert und ergab %2 Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+233"/>
        <source>%1 Anzeige(n), %2 markiert  |  Gesamtwert: %3€, markiert: %4€</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemRowFiller</name>
    <message>
        <location filename="../../adlist/ItemRowFiller.cpp" line="+102"/>
        <source>endet am %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>eingelesen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Angefragt am %1 vom Konto %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <location filename="../LanguageLoader.cpp" line="+32"/>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../MainWindow.ui" line="+6"/>
        <source>Kalvento V2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>color: white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>margin-right: 6px; margin-left: 6px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ungelesene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markiert oder angefragt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Suchst Du etwas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Text suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>background-color: rgb(130, 131, 133);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textdarstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neue Anzeige...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+45"/>
        <source>Neuer Suchagent...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../MainWindowStartup.cpp" line="+718"/>
        <source>Alle Konten aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ActionState.cpp" line="+153"/>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+12"/>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchen und ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alles markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Ausgang legen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verlängern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden / Verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Startzeit planen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auswahl aus der Datenbank entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige über Schnittstelle abgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+66"/>
        <source>Anfrage stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Anzeige auf Aktualität prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbar anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbar verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statusbar anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktivitäten anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen kompakt darstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen detailliert darstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftgröße vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftgröße verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+4"/>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Neuste Beta installieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe zum Kalvento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalvento Webseite...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenschutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank sichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenverzeichnis öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dubletten-Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Suchagenten leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank aufräumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht mehr genutzte Bilder aufräumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen mit fehlenden Bildern markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU Verbindungen herstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plattformkategorien der Vorlagen übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung der Vorlagen übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Änderungsdatum der Auswahl zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnittstellen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supportanweisung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQL Befehl ausführen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ActionState.cpp" line="+33"/>
        <source>Als Vorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zusammenführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Browser anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ActionState.cpp" line="-56"/>
        <source>Konversationen zur Anzeige...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als gesehen markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diesen Anbieter überwachen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marker bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-17"/>
        <location line="+44"/>
        <source>Neuer Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-42"/>
        <source>Suche bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+1"/>
        <location line="+316"/>
        <source>Suchagent aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-314"/>
        <source>Alle Agenten im Ordner aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Alle Agenten im Ordner deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <location line="+302"/>
        <source>Diesen Agenten als gesehen markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-300"/>
        <source>Suche im Browser anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+1"/>
        <source>Umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Plattformkategorien...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../MainWindowStartup.cpp" line="+8"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Schnittstelle synchronisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+3"/>
        <source>Private Nachricht senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neue Besucher anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Beobachter anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Suchergebnisse anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Besucher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beobachter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigentitel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erstelldatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeitplanung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufsteigend (A..Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absteigend (Z..A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ohne Markierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Beobachter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noch nicht online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bereits online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &lt;= 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0 (nicht online)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen mit Sonderoptionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inaktive Plattformen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mögliche Dubletten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ActionState.cpp" line="-94"/>
        <source>%1 Nachricht(en), %2 markiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Archivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Inserierte Anzeigen dieser Vorlage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In Anzeigenausgang legen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Link kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reservieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Planung aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inserieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auswahl löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="+104"/>
        <source>200 Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>500 Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1000 Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowView.cpp" line="+70"/>
        <source>Das ist zu groß, kann man kaum noch lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Das ist zu klein, kann man kaum noch lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowStartup.cpp" line="-567"/>
        <source>Warte kurz, Kalvento startet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die SSL Unterstützung ist nicht verfügbar, bitte wende Dich an den Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lade Grundeinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Konfiguriere Datenbank...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Räume Datenbank auf...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lade Ordnerstruktur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lade Aktivitäten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Aktualisiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lade Anzeigenübersicht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lade Nachrichtenbereich...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Lade Community...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Starte Timer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trete Community bei...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Konten konnten beim Start nicht gelesen werden; die Einstellungen öffnen sich darum nicht von selbst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Los geht&apos;s...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+73"/>
        <source>Es konnte keine Verbindung zur Datenbank hergestellt werden %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Schwerwiegender Fehler beim Datenpfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der hinterlegte Datenpfad &quot;%1&quot; ist nicht vorhanden. Klicke auf Wiederholen, um die Verbindung erneut herzustellen. Ein Klick auf &quot;Abbrechen&quot; nutzt das Standardverzeichnis und setzt die Einstellung zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Datenpfad wurde auf den Standard zurückgesetzt. Prüfe ggf. Deine Einstellungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Räume auf...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Alle Konten aktualisieren (läuft...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schnittstelle synchronisieren (läuft...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Es gibt kein aktives Konto, das aktualisiert werden könnte. Aktiviere ein Konto in den Einstellungen unter „Konten“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aktualisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Konten werden jetzt vollständig aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Es ist keine aktive Schnittstelle eingerichtet, die synchronisiert werden könnte. Schnittstellen richtest Du in den Einstellungen unter „Schnittstellen“ ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Schnittstelle wird nun synchronisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ActivityReactions.cpp" line="+324"/>
        <source>Anzeige wird gerade bearbeitet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowServices.cpp" line="+114"/>
        <source>Es lässt sich noch nicht nachsehen, ob diese gebündelte Änderung der Anzeige gespeichert ist; damit sie nicht doppelt geändert wird, öffnet Kalvento sie erst danach. Versuche es gleich noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+305"/>
        <source>Für diese Funktion muss mindestens ein Konto angelegt werden, klicke auf Einstellungen und füge eins hinzu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+325"/>
        <source>Die aktiven Anzeigen konnten nicht in den Ausgang gelegt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../folders/AccountList.cpp" line="+34"/>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+116"/>
        <source>Filtern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Alle Filter zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../folders/FolderTreeActions.cpp" line="-188"/>
        <source>Die Ergebnisse dieser Suchagenten liegen in einem bereits belegten Ordner und können nicht gelöscht werden, ohne andere Anzeigen zu löschen:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Der Ordner ist nicht leer
Enthaltene Nachrichten: %1, davon archiviert: %2
Bitte zuvor verschieben oder löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Der Ordner ist nicht leer
Enthaltene Unterordner: %1, Anzeigen: %2
Bitte zuvor verschieben oder löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Löschen bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Soll die ausgewählte Suche wirklich gelöscht werden? Alle Suchergebnisse werden ebenfalls gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Soll der ausgewählte Order wirklich gelöscht werden? Alle Suchagenten sowie Suchergebnisse, die sich in diesem Ordner befinden, werden ebenfalls gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die darin liegenden Anzeigen werden zurück in die Aktiven geschoben, willst Du den Ordner wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Löschen bestätigen (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nach dem Löschen eines Ordners innerhalb der Schnittstellen kann dieser ggf. erneut eingelesen werden, sofern in den Einstellungen ausgewählt. Fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soll der ausgewählte Ordner wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>die Änderung wurde zurückgenommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../folders/FolderTreeController.cpp" line="+26"/>
        <source>Ordner umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordnername:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+267"/>
        <source>Alle Agenten als gesehen markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Agenten im Ordner als gesehen markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suchagent deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowTools.cpp" line="+51"/>
        <source>Der Backuppfad &quot;%1&quot; konnte nicht angelegt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+198"/>
        <location line="+169"/>
        <source>Wiederherstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Backup wurde erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Das Backup wurde hier erstellt: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Das Backup konnte nicht erstellt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Diese Sicherung hat keinen Abschlussvermerk: sie stammt von einer älteren Version oder wurde nicht zu Ende geschrieben. Ob sie vollständig ist, lässt sich nicht prüfen; was ihr fehlt, ist nach der Wiederherstellung verloren. Nur wiederherstellen, wenn Du sicher bist, dass das Backup damals erfolgreich abgeschlossen wurde. Trotzdem wiederherstellen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Das unvollständige Archiv %1 wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das Backup erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Was es angefangen hatte, wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das Backup erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Eine Wiederherstellung wurde unterbrochen, bevor sie für den nächsten Start vorgemerkt war, das Programm endete mittendrin. Der entpackte Ordner %1 wurde entfernt; an Deinen Daten wurde nichts verändert. Bitte wiederhole die Wiederherstellung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Die bisherigen Daten des Datenordners liegen in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Ich stelle nun die Daten wieder her, kann ich beginnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Wiederherstellung scheint nicht mehr vorhanden zu sein, ich arbeite normal weiter, wiederhole die Rücksicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Sicherung der MySQL Datenbank ist unvollständig (%1). Es wurde nichts wiederhergestellt, es geht mit den bisherigen Daten weiter. Bitte stelle eine vollständige Sicherung wieder her; die entpackte Sicherung liegt in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+196"/>
        <source>Die Wiederherstellung war erfolgreich. Die bisherigen Daten wurden nach %1 verschoben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Konnte aktuelles Verzeichnis nicht umbenennen, Wiederherstellung wird abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die wiederhergestellten Daten konnten nicht an ihren Platz gebracht werden, es geht mit den bisherigen Daten weiter. Die Wiederherstellung liegt weiter in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Es gab ein Problem beim umbenennen des Ordners %1 in %2, bitte prüfe manuell, was zu tun ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-512"/>
        <source>Das Backup wird im Hintergrund erstellt, Du erhältst eine Nachricht, sobald der Vorgang abgeschlossen wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Prüfe die Datenbank der Sicherung ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Es wurde nichts verändert, es geht mit den bisherigen Daten weiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>Die Wiederherstellung ist fehlgeschlagen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Wiederherstellung wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Wiederherstellung konnte nicht für den nächsten Start vorgemerkt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Daten wurden temporär wiederhergestellt, bitte starte %1 neu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die letzte Wiederherstellung wurde nicht abgeschlossen, das Programm endete mittendrin. Die bisherigen Daten sind wieder an ihrem Platz; die entpackte Sicherung liegt in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die letzte Wiederherstellung wurde nicht abgeschlossen, und die bisherigen Daten konnten nicht an ihren Platz %1 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist; welche Ordner getauscht wurden, steht in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Neben Deinem Datenordner liegt der Ordner %1. Er ist keine unterbrochene Wiederherstellung dieses Programms und bleibt deshalb unverändert liegen. Brauchst Du ihn nicht mehr, kannst Du ihn selbst löschen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die wiederhergestellte Datenbank kann nicht verwendet werden (%1), und die bisherigen Daten konnten nicht zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die wiederhergestellte Datenbank kann nicht verwendet werden: %1

Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Die entpackte Sicherung liegt in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+6"/>
        <source>Stelle die Tabellen der MySQL Datenbank wieder her...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ob die Tabellen der MySQL Datenbank wiederhergestellt wurden, ist nicht bekannt: %1

Die Tabellen haben jetzt den Inhalt der Sicherung oder ihren bisherigen. Das Programm wird beendet; beim nächsten Start wird die Wiederherstellung erneut angeboten, bitte führe sie dann aus. Die bisherigen Daten des Datenordners liegen bis dahin in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Wiederherstellung konnte nicht erneut vorgemerkt werden (%1): stelle die Sicherung dann erneut wieder her.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt (%1), und die bisherigen Daten konnten nicht aus %2 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt: %1

Es wurde nichts verändert, alle Tabellen und der Datenordner haben ihren bisherigen Inhalt behalten. Die entpackte Sicherung liegt in %2. Bitte behebe die Ursache und wiederhole dann die Wiederherstellung, oder wende Dich an den Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Tabellen der MySQL Datenbank wurden wiederhergestellt. Diese Bilder konnten nicht in den gemeinsamen Bilderordner %1 zurückgelegt werden: %2. Sie liegen in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die bisherigen Daten werden gelesen, damit die wiederhergestellten Anzeigen ihren Stand übernehmen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Tabellen der MySQL Datenbank wurden wiederhergestellt, aber die Anzeigen der Sicherung, die seitdem veröffentlicht worden sein können, konnten nicht zur Prüfung zurückgehalten werden: %1

Bitte prüfe im Postausgang und bei den geplanten Anzeigen, ob sie schon online sind, bevor sie gesendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht; seitdem sind sie online gegangen, beendet oder verschoben worden. Sie haben ihre Nummern und ihren Stand aus den bisherigen Daten übernommen und werden nicht erneut gesendet.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht und sind vielleicht seitdem online gegangen. Zuerst werden die Marktplätze geprüft: hat das Konto dort Anzeigen, die keiner Anzeige hier gehören, warten sie auf Deine Entscheidung, außer eine passt genau zu einer von ihnen und keiner anderen; gesendet werden sie nur, wenn dort keine solche ist.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) der Sicherung sind vielleicht schon online gegangen und warten auf Deine Freigabe: prüfe das auf dem Marktplatz und gib sie dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die vorgemerkte Wiederherstellung kann nicht gelesen werden, es wurde nichts wiederhergestellt. Sie wird beim nächsten Start erneut angeboten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Der Datenbankserver ist nicht erreichbar, die Wiederherstellung wurde nicht durchgeführt. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Die entpackte Sicherung liegt in %1; bitte stelle die Sicherung erneut wieder her, sobald der Server erreichbar ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Wiederherstellung wurde nicht durchgeführt: an %1 läuft das Programm gerade und kann Anzeigen inserieren, die Wiederherstellung würde ihm die Tabellen der MySQL Datenbank unter den Händen ersetzen. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Bitte beende das Programm dort und starte es hier neu: die Wiederherstellung wird beim nächsten Start erneut angeboten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Wiederherstellung wurde nicht durchgeführt: ob an anderen Arbeitsplätzen das Programm läuft, ließ sich nicht lesen. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter; die Wiederherstellung wird beim nächsten Start erneut angeboten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Anzeigen der Sicherung, die seitdem veröffentlicht worden sein können, konnten nicht zur Prüfung zurückgehalten werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Die nicht mehr genutzten Bilder werden im Hintergrund aufgeräumt. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Anzeigen mit fehlenden Bildern werden im Hintergrund markiert. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die SKU Verbindungen werden nun hergestellt. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Es wird im Hintergrund nach möglichen Dubletten gesucht, nach Abschluss des Vorgangs kann über Filtern - Mögliche Dubletten das Ergebnis geprüft werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bei dieser Aktion werden für alle aktiven und reservierten Anzeigen die Kategorien und Merkmale der Vorlagen übernommen. Die Anzeigen werden daraufhin in den Ausgang zur Überarbeitung gelegt. Fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Plattformkategorien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../io/ExportAction.cpp" line="+53"/>
        <location line="+12"/>
        <source>Anzeigen exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>CSV Datei (*.csv);;JSON Datei (*.json);;Text Datei (*.txt);;Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export läuft...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Der Export wurde abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/BackupTarget.cpp" line="+28"/>
        <source>Datensicherung laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kalvento Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowHelp.cpp" line="+75"/>
        <source>Update verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der %1 %2 ist verfügbar, soll ich den %1 %3 beenden und das Update starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowStoreCheck.cpp" line="+24"/>
        <source>Datenbank leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mit einer leeren Datenbank neu beginnen? Eine Datensicherung kannst Du danach über das Menü einspielen. Bei „Nein“ beendet sich Kalvento und öffnet das Datenverzeichnis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Die Prüfung der Datenbank hat beschädigte Seiten gefunden:
%1

Anzeigen oder Nachrichten auf diesen Seiten können fehlen, und was dort gespeichert wird, kann verloren gehen. Möchtest Du jetzt eine Datensicherung einspielen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datenbank beschädigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowActivity.cpp" line="+258"/>
        <source>Die Datenbank konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindowCommunity.cpp" line="+70"/>
        <source>Chat-Anmeldung abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakeAnOffer</name>
    <message>
        <location filename="../../messages/MakeAnOffer.ui" line="+6"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gegenangebot machen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welchen Betrag möchtest Du haben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kommentar (optional)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakerFeed</name>
    <message>
        <location filename="../../tools/MakerFeed.cpp" line="+20"/>
        <source>Der Downloadserver %1 ist nicht erreichbar (keine Verbindung oder keine Antwort innerhalb von %2 Sekunden).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Downloadserver %1 hat die Anfrage abgelehnt (HTTP %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Downloadserver %1 hat keine Antwort geschickt (Verbindung abgebrochen oder leere Antwort).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Antwort des Downloadservers %1 ist nicht lesbar: sie enthält keine Versionsangabe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkerEdit</name>
    <message>
        <location filename="../../settings/MarkerEdit.cpp" line="+181"/>
        <source>Der Marker wurde nicht gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/MarkerEdit.ui" line="+9"/>
        <source>Marker bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Neuer Marker...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Auswahl ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Auswahl löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/MarkerEdit.cpp" line="-126"/>
        <location line="+39"/>
        <source>Der Marker konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Marker löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Möchtest Du den Marker - %1 - wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkerEditEdit</name>
    <message>
        <location filename="../../settings/MarkerEditEdit.ui" line="+12"/>
        <source>Marker bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Farbe auswählen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarktDe_Conversations</name>
    <message>
        <location filename="../../workers/conversations/ConversationRound.cpp" line="+98"/>
        <source>Neues Interessenten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehrere Interessenten haben Dir zu Anzeigen geschrieben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/conversations/ConversationStore.cpp" line="+65"/>
        <source>%1 (zuletzt geprüft %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/conversations/EbayKlConversations.cpp" line="+120"/>
        <location line="+69"/>
        <source>(Zugang ungültig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <source>(Zugangsdaten falsch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/conversations/ShpockStream.cpp" line="+74"/>
        <source>shpock Login für %1 fehlgeschlagen, ungültige Antwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shpock Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+108"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf shpock</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Die Anzeige hat %n Beobachter weniger auf shpock</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/conversations/WillhabenConversations.cpp" line="+5"/>
        <source>hat einen Anhang gesendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../workers/conversations/MarktDe_Conversations.cpp" line="+41"/>
        <source>Nachrichtenabgleich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeAds</name>
    <message>
        <location filename="../../adops/MergeAds.ui" line="+7"/>
        <source>Anzeigen zusammenführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wähle aus, welche die Hauptanzeige ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Achtung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Inhalte der anderen Anzeigen sind danach nicht mehr verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Kategorie und Merkmale werden in die Hauptanzeige übernommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>color: rgb(182, 0, 12);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../adops/MergeAds.cpp" line="+110"/>
        <source>Die Anzeige konnte nicht gefunden werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Hauptanzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+65"/>
        <source>Die Anzeigen konnten nicht zusammengeführt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageTh</name>
    <message>
        <location filename="../../messages/MessageTh.cpp" line="+143"/>
        <source>Message with ID %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannter Fehler beim Senden der Nachricht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Konto mit der ID %1 wurde nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Es wurde keine Nachrichtenfunktion für die Plattform %1 gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Geantwortet: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MySqlRestoreJob</name>
    <message>
        <location filename="../../tools/MySqlRestoreJob.cpp" line="+22"/>
        <source>die wiederhergestellten Einstellungen verbinden nicht mit MySQL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MySqlTableRestore</name>
    <message>
        <location filename="../../tools/MySqlTableRestore.cpp" line="+39"/>
        <source>Tabelle %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ist nicht lesbar: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ist keine Tabellensicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: Zeile %2 konnte nicht übernommen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 ist unvollständig oder beschädigt (Zeile %2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Sicherung enthält keine Tabellen der MySQL Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Sicherung fehlen die Tabellen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 von %2 Zeilen übernommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Tabelle %1 hat nach der Wiederherstellung %2 Zeilen, die Sicherung %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Verbindung zur Datenbank wurde während der Wiederherstellung unterbrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Die Verbindung zur Datenbank brach beim Abschluss der Wiederherstellung ab; nachgesehen: die Tabellen wurden nicht verändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Tabelle %1 fehlt in der Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Spalte %1 fehlt in der Tabelle %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Tabellen %1 der MySQL Datenbank nutzen eine Speicher-Engine ohne Transaktionen (etwa MyISAM oder Aria): eine abgebrochene Wiederherstellung ließe sie halb zurückgesetzt. Bitte stelle sie auf InnoDB um (ALTER TABLE &lt;Tabelle&gt; ENGINE=InnoDB) und wiederhole dann die Wiederherstellung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Trigger %1 der MySQL Datenbank konnten nicht beiseitegelegt werden, sie würden die wiederhergestellten Zeilen verändern. Bitte gib dem Benutzer der Datenbank das Recht TRIGGER und wiederhole dann die Wiederherstellung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-244"/>
        <location line="+61"/>
        <source>Stelle Tabelle %1 wieder her</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MySqlTransfer</name>
    <message>
        <location filename="../../db/MySqlTransfer.cpp" line="+102"/>
        <source>Beachte, dass alle Daten in der MySQL Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beachte, dass alle Daten in der lokalen Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Übertrage Tabelle - %1 - (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Datenbankname darf nicht MySQL lauten, hierbei handelt es sich um eine Systemdatenbank. Lege eine eigene Datenbank an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Es konnte keine Verbindung hergestellt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Kann die lokale Datenbank nicht öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Logfile kann nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Übertrage Tabelle - %1 - (%2/%3) - Daten (%4/%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Übertragungsfehler: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Übertragung abgeschlossen, bitte neu starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übertragung abgeschlossen, entferne den Aktiv Haken und starte neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n Datensätze konnten nicht übertragen werden.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht übertragene Tabellen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details stehen in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewSearch</name>
    <message>
        <location filename="../../searchagents/NewSearch.ui" line="+7"/>
        <source>Suche bearbeiten / anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;h3&gt;Suchagent anlegen / bearbeiten&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hinterlege hier eine oder mehrere Such-URLs, diese kopierst Du aus dem Browser. Unterstützt werden: eBay Kleinanzeigen, willhaben.at, Quoka, shpock und markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mit welchem Namen soll Deine Suche in der Liste angezeigt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchergebnisse mit folgenden Begriffen im Titel ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begriffe mit Komma trennen, ein * vor dem Begriff ignoriert Groß- und Kleinschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause in Minuten zwischen den Aktualisierungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Eigener Sound bei neu eingehenden Suchergebnissen (&lt;a href=&quot;https://freesound.org/&quot;&gt;kostenlose Sounds&lt;/a&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standardsound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Desktopbenachrichtigungen bei neuen Suchergebnissen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per E-Mail über neue Ergebnisse informieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suche ist aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehrere Begriffe mit Komma trennen, ein * vor dem Begriff ignoriert Groß- und Kleinschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../searchagents/NewSearch.cpp" line="+113"/>
        <source>Bitte eine Suchbezeichnung angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitte eine URL angeben, die durchsucht werden kann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die SuchURL scheint nicht richtig zu sein, bitte prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sound laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Soundformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wähle einen Sound aus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <location filename="../../adops/Outbox.cpp" line="+15"/>
        <source>Wird demnächst aktualisiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>Das Inserieren von %n Anzeige(n) wurde unterbrochen. Es wird gerade geprüft, ob sie schon online sind; bis dahin werden sie weder erneut inseriert, gespeichert noch abgebrochen.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bei diesen Anzeigen wurde das Inserieren unterbrochen, und die Plattform lässt nicht prüfen, ob sie schon online sind:

%1

Sie können auf der genannten Plattform schon online sein. Prüfe das dort, bevor Du sie freigibst, sonst sind sie womöglich doppelt online. Trotzdem freigeben?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnAdsReader</name>
    <message>
        <location filename="../../workers/OwnAdsReader.cpp" line="+125"/>
        <source>Das Konto ist nicht angemeldet</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseAction</name>
    <message>
        <location filename="../../adops/PauseAction.cpp" line="+51"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reservieren auf %1 fehlgeschlagen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fortsetzen auf %1 fehlgeschlagen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige wurde auf %1 reserviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wurde auf %1 manuell reserviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 manuell fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; wurde reserviert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;%1&quot; wurde fortgesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeerWait</name>
    <message>
        <location filename="../../widgets/PeerWait.cpp" line="+18"/>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturePreparer</name>
    <message>
        <location filename="../../platforms/PicturePreparer.cpp" line="+56"/>
        <source>Das vorbereitete Bild %1 kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Das Bild %1 kann nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Das Bild %1 kann nicht gelesen werden (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das Bild %1 ist zu groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Das Bild %1 kann nicht gedreht werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Ordner für temporäre Bilder %1 ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das Bild %1 kann nicht zwischengespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Bild %1 kann nicht als JPEG gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <location filename="../../editor/PictureWidget.ui" line="+9"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Bild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bild in externem Betrachtungsprogramm öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../editor/PictureWidget.cpp" line="+209"/>
        <source>Bilddatei(en) laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wähle ein Bild aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Es können nur Bilddateien von diesem Computer abgelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Das abgelegte Bild konnte nicht übernommen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das abgelegte Bild konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformReset</name>
    <message>
        <location filename="../../adops/PlatformReset.cpp" line="+65"/>
        <source>Neu inserieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige scheint auf %1 nicht mehr aktiv zu sein, möchtest Du sie neu inserieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Die Anzeige kann nicht zurückgesetzt werden, da sie noch aktiv ist. Um die Anzeige neu zu inserieren, musst Du sie zuvor beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeige neu inserieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll die Anzeige nach dem Zurücksetzen wieder aktiviert und neu inseriert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Das Zurücksetzen konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresentAds</name>
    <message>
        <location filename="../../db/PresentAds.cpp" line="+69"/>
        <source>die Tabellen tragen die Marke einer früheren Wiederherstellung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PriceHelpers</name>
    <message>
        <location filename="../../common/PriceHelpers.cpp" line="+122"/>
        <source> VB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zu verschenken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bester Preis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <location filename="../PrivacyDialog.ui" line="+26"/>
        <source>Kalvento Nutzungsbedingungen und Datenschutz</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ich habe die Bedingungen gelesen, ggf. ausgedruckt oder gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PrivacyDialog.cpp" line="+13"/>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einverstanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf keinen Fall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivateChats</name>
    <message>
        <location filename="../../community/PrivateChats.cpp" line="+31"/>
        <source>Dieser Nutzer akzeptiert keine Direktnachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Um private Nachrichten zu senden, musst Du selbst Nachrichten akzeptieren. Klicke auf Community, Community Einstellungen, um diese zu aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Der private Chat wird geöffnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An diesen Benutzer können keine Nachrichten gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Privater Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Chat konnte aufgrund eines Fehlers nicht geöffnet werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chat konnte aufgrund eines Fehlers nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../LanguageLoader.cpp" line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <location filename="../../messages/QuestionDialog.ui" line="+6"/>
        <source>Anfrage stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über welches Konto soll angefragt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deine Anfrage *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein Name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deine Telefonnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../messages/QuestionDialog.cpp" line="+46"/>
        <source>Anfrage zu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Text aus Vorlage wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vorlagen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Du musst einen Namen angeben, was soll Dein Gegenüber denken :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du musst eine Anfrage hinterlegen, auf was soll Dein Gegenüber antworten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das ausgewähle Konto ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Diese Anfrage ist vielleicht schon beim Verkäufer angekommen (das Senden wurde abgebrochen). Sieh in Deinen Nachrichten nach; um noch einmal zu fragen, ändere den Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Anfrage wird an den Verkäufer gesendet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Antwort auf die Anfrage ist ausgeblieben (%1). Die Anfrage ist vielleicht trotzdem schon beim Verkäufer angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal fragst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das Senden wurde abgebrochen. Die Anfrage ist vielleicht trotzdem schon beim Verkäufer angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal fragst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <location line="+12"/>
        <source>Nachricht konnte nicht gesendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anfragen für diese Plattform werden derzeit noch nicht unterstüzt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoredDatabaseCheck</name>
    <message>
        <location filename="../../tools/RestoredDatabaseCheck.cpp" line="+88"/>
        <source>Die Sicherung enthält keine Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datenbank der Sicherung ist leer (0 Byte): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sie lässt sich nicht öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>die Prüfung ihrer Seiten hat Fehler gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>ihre Tabellen lassen sich nicht lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>sie enthält keine Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sie ist keine Datenbank von Kalvento, es fehlt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ihr fehlen Spalten, die dieses Programm braucht und nicht ergänzen kann: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Datenbank der Sicherung (%1) lässt sich nicht verwenden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Sicherung stammt von einer neueren Kalvento-Version: ihre Datenbank hat die Version %1, dieses Programm kennt bis Version %2. Bitte installiere zuerst die neueste Kalvento-Version und stelle die Sicherung dann wieder her.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoredPublications</name>
    <message>
        <location filename="../../workers/publishing/RestoredPublications.cpp" line="+48"/>
        <source>Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon online gegangen. Das wird geprüft: hat das Konto dort eine Anzeige, die keiner Anzeige hier gehört, entscheidest Du, außer sie passt genau zu dieser Anzeige und keiner anderen; gesendet wird sie erst, wenn dort keine solche ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon auf %1 online gegangen, und das kann hier nicht geprüft werden. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>die Vormerkungen der Veröffentlichungen in %1 sind nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>die Vormerkungen der Veröffentlichungen in %1 können nicht geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sale</name>
    <message>
        <location filename="../../adops/Sale.cpp" line="+41"/>
        <source>wurde auf %1 für %2 verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Verkauf von &quot;%1&quot; wurde nicht eingetragen: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAsMenu</name>
    <message>
        <location filename="../../widgets/SaveAsMenu.cpp" line="+11"/>
        <source>Anhang speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wo soll ich den Anhang speichern?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchAgentActions</name>
    <message>
        <location filename="../SearchAgentActions.cpp" line="+108"/>
        <source>Für einen Suchagenten benötigst Du ein aktives Konto auf einer beliebigen Kleinanzeigen Plattform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Neue Suche angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+292"/>
        <source>Die neuen Suchergebnisse folgen mit der nächsten Aktualisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Es gibt keinen Suchagenten, der geleert werden könnte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Räume %1 auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+147"/>
        <source>Suchagent aufräumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Die Suchagenten wurden geleert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Überwachen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Möchtest Du eine Überwachung für die ausgewählten Käufer einrichten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Dieser Marktplatz wird noch nicht unterstützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Anzeigen der Anbieter werden abgefragt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Dieser Nutzer kann nicht überwacht werden, Bestandsliste nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Den Nutzer %1 überwachen wir bereits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeigen von %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Nutzer %1 wird überwacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Es wurden %n alte Anzeigen aus dem Suchagenten gelöscht</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchAgentIds</name>
    <message>
        <location filename="../../db/SearchAgentIds.cpp" line="+68"/>
        <source>Es können keine weiteren Suchagenten angelegt werden: alle %1 Plätze sind belegt. Lösche zuerst einen Suchagenten, den Du nicht mehr brauchst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Suchagent konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchAgentSetup</name>
    <message>
        <location filename="../../searchagents/SearchAgentSetup.ui" line="+8"/>
        <source>Einstellungen zum Suchagenten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemeine Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folgende Begriffe für alle Agenten ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einzelne Begriffe mit Komma trennen, Groß- und Kleinschreibung wird beachtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Begriffe, die mit einem * beginnen werden unabhängig von Groß- und Kleinschreibung geprüft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigenduplikate verhindern, sofern diese in verschiedenen Agenten vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../searchagents/SearchAgentSetup.cpp" line="+33"/>
        <source>Die Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchAndReplace</name>
    <message>
        <location filename="../../adops/SearchAndReplace.ui" line="+6"/>
        <source>Suchen und Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In folgenden Feldern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Suche nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ersetzen durch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Einstellungsmöglichkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groß- und Kleinschreibung ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bei leerer Suche vor Text einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bei leerer Suche nach Text einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Hinweis:&lt;/b&gt; Dieser Vorgang kann nicht rückgängig gemacht werden! Sichere Deine Daten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../adops/SearchAndReplace.cpp" line="+35"/>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Freifeld %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Bild %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Markierung %%%% darf nur einmal am Anfang oder am Ende des Suchbegriffs stehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Du musst mindestens ein Feld auswählen, in dem Inhalte ersetzt werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Suchbegriff und der Ergebnistext können nicht beide leer sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n Anzeige(n) wurden geändert</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Anzeigen konnten nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Preis der Anzeige %1 wäre danach keine ganze Zahl: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+196"/>
        <source>Abgebrochen: %n Anzeige(n) wurden geändert, die übrigen sind unverändert.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Änderung konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Anzeige(n) wurden geändert, die übrigen sind unverändert.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="-45"/>
        <source>wurde per Suchen und Ersetzen geändert, Feld %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultFiler</name>
    <message>
        <location filename="../../searchagents/SearchResultFiler.cpp" line="+408"/>
        <source>%1 für %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Gefundene Anzeigen wurden nicht aktualisiert:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecondListing</name>
    <message>
        <location filename="../../workers/adsync/SecondListing.cpp" line="+61"/>
        <source>&quot;%1&quot; (noch ohne Nummer, zurückgehalten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; (AnzNr %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AnzNr %1 (&quot;%2&quot;, %3 €, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auf %1 wurde die Anzeige %2 neu eingelesen. Titel und Preis hat auch %3: vielleicht ist sie doppelt online. Prüfe das dort und beende die überzählige.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auf %1 ist die Anzeige %2 online. Sie kann zu %3 gehören und wird nicht eingelesen, solange diese zurückgehalten ist. Prüfe das dort und gib die Anzeige dann frei.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerReachability</name>
    <message>
        <location filename="../../db/ServerReachability.cpp" line="+37"/>
        <source>Was gespeichert ist, bleibt auf dem Server erhalten; ein offenes Bearbeitungsfenster behält seinen Text, bis Du wieder speichern kannst. Die Verbindung wird von selbst wieder hergestellt, sobald der Server antwortet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Verbindung zum Datenbankserver %1 steht wieder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSession</name>
    <message>
        <location filename="../../db/ServerSession.cpp" line="+151"/>
        <source>Die abgebrochene Verbindung zum Datenbankserver läuft dort noch. Was sie zuletzt ändern sollte, lässt sich erst nachsehen, wenn sie beendet ist; bitte versuche es gleich noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionTls</name>
    <message>
        <location filename="../../db/SessionTls.cpp" line="+474"/>
        <source>Die Verbindung zum Datenbankserver %1 wurde getrennt: verlangt ist eine verschlüsselte Verbindung (tls=true in mysql.setup), sie kam aber unverschlüsselt zustande. Entweder bietet der Server kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Vor dieser Prüfung ging nur die Anmeldung unverschlüsselt über das Netz: Benutzername, Datenbankname und die aus dem Passwort berechnete Antwort auf die Anmeldefrage des Servers, nicht das Passwort selbst. Wer die Verschlüsselung entfernt hat, kann diese eine Anmeldung selbst nutzen; ändere im Zweifel das Passwort. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: verlangt ist eine verschlüsselte Verbindung (tls=true in mysql.setup), die Verbindung ist aber unverschlüsselt. Entweder bietet der Server kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Weder das Passwort noch die daraus berechnete Antwort auf die Anmeldefrage des Servers wurde gesendet. Benutzername und Datenbankname können unverschlüsselt über das Netz gegangen sein. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: der Server verlangt das Passwort im Klartext, die Verbindung ist aber nicht verschlüsselt. Das Passwort wurde nicht gesendet. Schalte TLS ein (tls=true in mysql.setup) oder lass den Benutzer am Server ein anderes Anmeldeverfahren nutzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: das Anmeldeverfahren des Servers verschlüsselt das Passwort mit dem Schlüssel des Servers, und den müsste der Server über die unverschlüsselte Verbindung schicken, wo ihn jeder auf dem Weg unterschieben kann. Das Passwort wurde nicht gesendet. Schalte TLS ein (tls=true in mysql.setup) oder trage in mysql.setup unter serverpublickey die Datei mit dem öffentlichen Schlüssel des Servers ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das Zertifikat des Datenbankservers ist nicht auf %1 ausgestellt. Die Verbindung wurde vor der Anmeldung abgebrochen, das Passwort wurde nicht gesendet. Trage in mysql.setup unter hostname den Namen ein, auf den das Zertifikat des Servers ausgestellt ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Verbindung zum Datenbankserver %1 wurde getrennt: ob sein Zertifikat auf diesen Namen ausgestellt ist, wurde nicht geprüft. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Datenbankserver %1 zeigt ein Zertifikat, dem dieser Rechner nicht vertraut. Die Verbindung wurde nicht aufgebaut. Trage in mysql.setup unter tlsca die Datei der Zertifizierungsstelle ein, die das Zertifikat des Servers ausgestellt hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die verschlüsselte Verbindung zum Datenbankserver %1 kam nicht zustande (TLS). Die Verbindung wurde nicht aufgebaut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <location filename="../../settings/SettingsLock.cpp" line="+22"/>
        <source>Passworteingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitte Passwort eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das eingegegebene Passwort war leider nicht richtig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <location filename="../../settings/Setup.ui" line="+30"/>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entsperren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Konten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Übersicht der eingerichteten Konten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+811"/>
        <source>Konto löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-788"/>
        <source>Neues Konto hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeigen allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei Auswahl eines Ordners Anzeigen aus allen Unterordnern anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bei Auswahl des &quot;Aktiv&quot; Ordners Anzeigen aus allen Unterordnern anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kontenauswahlliste in der Hauptübersicht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anwendung in Tray minimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anzeigen mit einer Restlaufzeit von 7 Tagen automatisch verlängern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Konten automatisch synchronisieren (neue Anzeigen, Status bestehender Anzeigen...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kleinanzeigen PRO Premium (Titel bis zu 200 Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Passwortschutz für Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Anzeigesprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Darstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dark-Mode nutzen (Neustart erforderlich)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Eigenen Browser festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Aktuelle Auwahl entfernen und Standardbrowser nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Testen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sauberkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anzeigen älter als 7 Tage automatisch aus dem Suchagent löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vorlage nach erfolgreichem inserieren löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zielverzeichnis für Datensicherungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Datenverzeichnis ändern (nicht in der MySQL Version ändern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Benachrichtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Desktopbenachrichtigungen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aktualisierte oder neue Konversationen als eigenes Popup-Fenster anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PopUps für Nachrichten anzeigen, die älter sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Töne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Suchagent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+66"/>
        <source>Standardsound abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+113"/>
        <source>Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-42"/>
        <source>E-Mail Benachrichtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Per E-Mail über neue Suchergebnisse informieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Benachrichtigungen an folgende E-Mailadresse senden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Hier findest Du die Möglichkeit, Vorlagen für Nachrichten anzulegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Neue Vorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+114"/>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Vorlage löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Schnittstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Übersicht der externen Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>WaWi Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>JTL Wawi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>plentymarkets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Afterbuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>tricoma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../settings/SetupInterfaces.cpp" line="+276"/>
        <location line="+56"/>
        <source>Deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Aktualisierung in Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mindestens 15 Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Shop Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>eBay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Magento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shopware 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shopware 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gambio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WooCommerce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PrestaShop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shopify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>EuroStocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eigene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Makros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Globale Texte als Makro oder Kürzel für Beschreibungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Neues Makro anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Makro ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Makro löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../settings/Setup.cpp" line="+85"/>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Du kannst Makros in Beschreibungen oder Nachrichten mit Eingabe des Kürzels und drücken der Return Taste verwenden. Auch in Vorlagen als $name$ fest hinterlegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gib Dir einen beliebigen Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Schütze Deinen Namen mit einem Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Profilbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Wähle Dein Profilbild aus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../settings/SetupOptionControls.cpp" line="+294"/>
        <source>Optimale Auflösung: 128x128, die Bildgröße darf 100kb nicht übersteigen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Speichern und anmelden / registrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Private Nachrichten zulassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Profilbilder anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>MySQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>MySQL aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>MySQL Hosting bei uns abonnieren (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Host (IP/Hostname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>z.B. die IP-Adresse des MySQL Servers, oder localhost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port (Standard 3306)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datenbankname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Verbindung testen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verschlüsselung: Steht in der Datei mysql.setup tls=true, arbeitet Kalvento nur über eine verschlüsselte Verbindung (TLS): Bietet der Server bei der Anmeldung kein TLS an (er hat keines, oder jemand hat es auf dem Weg entfernt), bricht Kalvento die Anmeldung ab, bevor das Passwort oder die daraus berechnete Antwort auf die Anmeldefrage des Servers hinausgeht; Benutzername und Datenbankname können dabei unverschlüsselt über das Netz gehen. Ist eine Verbindung nach der Anmeldung dennoch unverschlüsselt, trennt Kalvento sie, bevor Daten darüber gehen. Das Passwort sendet Kalvento nie über eine unverschlüsselte Verbindung, weder im Klartext noch mit einem Schlüssel verschlüsselt, den der Server erst über diese Verbindung schicken müsste; verlangt der Server das, trage tls=true oder unter serverpublickey die Datei mit dem öffentlichen Schlüssel des Servers ein. Geprüft wird die Zertifikatskette des Servers (gegen die Datei aus tlsca oder die Zertifizierungsstellen des Systems) und, vor der Anmeldung, ob das Zertifikat auf den oben eingetragenen Host ausgestellt ist; ist es das nicht, kommt keine Verbindung zustande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dieser Arbeitsplatz soll Daten synchronisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Zentraler Speicherort für Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Netzlaufwerk (Dropbox, externe Festplatte etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Lokale Daten übertragen (MySQL Datenbank wird geleert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>MySQL Daten in die lokale Datenbank übertragen (lokale Datenbank wird geleert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die lokalen Daten kannst Du übertragen, sobald der Kalvento mit aktiver MySQL gestartet wurde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/Setup.cpp" line="-2"/>
        <source>Kalvento mit MySQL nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sprache des Betriebssystems automatisch wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Englisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italienisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darstellungsskalierung 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 95%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung 90%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 85%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung 80%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Vorlagenname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vorlagentext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kürzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Datenschutzbestimmungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Einstellung &quot;%1&quot; konnte nicht gespeichert werden. Die Einstellungen bleiben geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Du musst eine gültige E-Mail-Adresse für E-Mailbenachrichtigungen angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Bitte starte neu, um die Datenverzeichnisänderung zu aktivieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Darstellungsskalierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eigener Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Sprache wird beim nächsten Neustart geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Starte Kalvento neu, um die MySQL Datenbank zu nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starte Kalvento neu, um zurück auf die lokale Datenbank zu wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/Setup.ui" line="-1427"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kijiji.it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>gebraucht.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Locanto.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>willhaben.at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Konto bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupAccounts.cpp" line="+38"/>
        <source>Die Konten konnten nicht gelesen werden. Sie sind unverändert gespeichert; öffne die Einstellungen später noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+114"/>
        <location filename="../../settings/SetupInterfaces.cpp" line="-44"/>
        <location filename="../../settings/SetupLists.cpp" line="+114"/>
        <location line="+48"/>
        <source>Löschen bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Soll das Konto - %1 - wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Übertragung bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achtung! Die bestehenden Anzeigen von - %1 - werden in die gelöschten verschoben und das Konto entfernt. Dennoch löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Konto wurde nicht gelöscht: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Löschen wurde abgebrochen, es wurde nichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ob das Konto gelöscht wurde, ist unbekannt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupInterfaces.cpp" line="-20"/>
        <source>Die Schnittstelle konnte nicht umgeschaltet werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(Inaktiv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>Aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Ich lösche die Schnittstelle und alle eingelesenen Artikel (Nicht die aktiven). Die Verbindungen der aktiven Anzeigen werden getrennt. Soll ich fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Konnte die Ordner nicht löschen, ich breche ab: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Konnte die Ordnermappings nicht löschen, ich breche ab: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Konnte die Artikel nicht löschen, ich breche ab: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Schnittstelle wurde nicht gelöscht: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Schnittstelle wurde gelöscht. Solltest Du diese neu einrichten, kannst Du über Hilfe, Wartung, SKU Verbindungen herstellen die aktiven Artikel wieder mit den neu eingelesenen verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupLists.cpp" line="-48"/>
        <source>Soll die ausgewählte Vorlage endgültig gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die ausgewählte Vorlage konnte nicht gelöscht werden, Fehlermeldung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Soll das ausgewählte Makros endgültig gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das ausgewählten Makros konnte nicht gelöscht werden, Fehlermeldung: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupMySql.cpp" line="+32"/>
        <source>Bildpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Verbindung wurde erfolgreich hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Datenübertragung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupOptionControls.cpp" line="-238"/>
        <source>Wähle einen Sound aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Soundformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Der Ton konnte nicht übernommen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Testsignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dies ist eine Testnachricht mit Ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Wähle Deinen Browser aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+33"/>
        <source>Die gewählte Datei ist kein ausführbares Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ich führe folgenden Befehl aus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Zielverzeichnis für Datensicherungen auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vor der Änderung des Pfades sollten alle Daten bereits am Zielort vorhanden sein, falls nicht, breche ab und klicke auf Hilfe - Datenverzeichnis öffnen. Kopiere den Inhalt zuvor an den gewünschten Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datenpfad öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Daten konnten im ausgewählten Verzeichnis nicht gefunden werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Passworteingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitte Passwort eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das eingegegebene Passwort war leider nicht richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Wähle ein Bild aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Das Bild ist größer als 100kb, wähle ein anderes aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Das Chat-Konto wird geprüft...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Das Profilbild wird hochgeladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das Bild konnte nicht hochgeladen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupAccount</name>
    <message>
        <location filename="../../accounts/SetupAccount.ui" line="+7"/>
        <source>Konto bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zugangsdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partner-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>color: gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Die Partner-ID benötigst Du nur für Marktplatz-Shops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email / Benutzername *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neuen Token erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passwort *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kontoname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standardwährung *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein Wohnsitz *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Konto ist aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Konto wird gewerblich genutzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kontaktdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Land *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Postleitzahl *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es wird nur der ungefähre Standort öffentlich angezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschäftlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechtliche Angaben bei gewerblichen Händlern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signaturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Fußzeile unter Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Signatur für Nachrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoresponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Antwort bei Erstkontakt zu Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../accounts/SetupAccount.cpp" line="+104"/>
        <source>Prüfe ggf., ob Du verpflichtet bist, Widerruf und AGBs in die gesetzlichen Angaben aufzunehmen (&lt;a href=&quot;%1&quot;&gt;mehr dazu online&lt;/a&gt;). ** am Anfang und Ende des gewünschten Texts hinzufügen, um diesen zu fetten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+5"/>
        <source>Bitte auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nur Abholung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur Versand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versand und Abholung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandvorauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Ich habe ein gewerbliches shpock+ Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Nummer muss bei Quoka online in den Kontakten sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitte gib Deine Adresse oder Straße  an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standort *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <source>E-Mail *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Keine Eingabe erforderlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Benutzername *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Impressum (Wenn Gewerblich) - (%1/%2 Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Die Angabe eines ungefähren Standorts ist Pflicht, versuche ihn über Deine Strasse zu finden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wähle bitte eine Währung aus, die als Standard für Deine Anzeigen gilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Telefonnummer ist eine Pflichtangabe auf willhaben.at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Fußzeile darf keine E-Mailadresse enthalten, ein Impressum muss ggf. unter &quot;Geschäftliches&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitte eine E-Mailadresse angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitte einen Benutzernamen oder E-Mailadresse angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Impressum darf max. 65500 Zeichen haben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte Passwort angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte einen Namen angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte eine Postleitzahl angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Als gewerblicher Anbieter unterliegst Du unter anderem einer Impressum Pflicht! Eine Unterlassung kann zur Abmahnung führen, hinterlege es in den geschäftlichen Angaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source> an, um vorerst eingeloggt zu bleiben. Nach erfolgreichem Login schließt sich das Fenster automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es öffnet sich nun der Browser, logge Dich bei shpock ein, hake </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&quot;Angemeldet bleiben&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Es öffnet sich nun der Browser, logge Dich bei willhaben ein, hake </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Konto konnte nicht gelesen werden, darum lässt es sich hier nicht speichern. Es ist unverändert gespeichert; öffne es später noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Orte zur Postleitzahl werden gesucht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Ein Konto mit gleichen Daten existiert bereits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Konto wurde nicht gespeichert, Fehlermeldung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Änderungen übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es wurden Änderungen an der Signatur vorgenommen. Sollen alle aktiven Anzeigen in den Ausgang gelegt und auf den Plattformen aktualisiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Die Zugangsdaten konnten nicht geprüft werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Du kannst das Konto trotzdem speichern: nimm dazu den Haken bei „Konto ist aktiv“ heraus. Es wird dann inaktiv gespeichert und nicht geprüft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Zugangsdaten wurden nicht verändert und bereits als ungültig zurückgewiesen. Prüfe Deine Eingabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ungültiger Kontentyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Zugangsdaten werden beim Marktplatz geprüft...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benutzername oder Passwort falsch, bitte prüfe Deine Eingaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Du musst Dich zuerst über den Browser bei markt.de einloggen, ansonsten blockiert das Captcha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Prüfung wurde abgebrochen, das Konto wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Kontaktdaten werden beim Marktplatz abgefragt...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupAfterbuy</name>
    <message>
        <location filename="../../shops/setup/SetupAfterbuy.ui" line="+7"/>
        <source>Afterbuy Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schnittstellenname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Partner ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Partner-Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Afterbuy - Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Afterbuy - Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Weitere Einstellungen für die Synchronisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beschreibung aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicht auf Lager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bestand aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preis aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupAfterbuy.cpp" line="+74"/>
        <source>Kurzbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lagerbestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auktionsbestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkaufspreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Händlerpreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einkaufspreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unbekanntes Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Die Zugangsdaten werden bei Afterbuy geprüft...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Diese Funktion ist nur für bereits gespeicherte Schnittstellen verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zurücksetzen aller Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achtung! Willst Du wirklich alle bereits eingelesenen Artikel dieser Schnittstelle löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Artikel der Schnittstelle konnten nicht gelöscht werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Artikel der Schnittstelle wurden gelöscht, bitte starte das Programm neu und warte den nächsten Sync ab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupEbay</name>
    <message>
        <location filename="../../settings/SetupEbay.ui" line="+6"/>
        <source>eBay Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBayname *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Token läuft ab am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Für einen neuen Token führe beide Schritte durch. Mit Schritt 1 öffnet sich Dein Webbrowser. Logge Dich bei eBay ein und akzeptiere die Nutzung durch Kalvento. Komm dann zurück und führe Schritt 2 aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schritt 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neuen Token generieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schritt 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generierten Token abholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welchsle dann auf Zielkonten und Datenquellen für das Finetuning. Tipps und Tricks findest Du in der Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zielkonten und Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>willhaben.at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML Beschreibungen nicht einlesen, Text wie folgt erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Artikel automatisch in Kategorienordnern aufteilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nur Artikel einlesen, die auf eBay Deutschland verfügbar sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeigen beenden und löschen, die auf eBay vollständig verkauft wurden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupEbay.cpp" line="+30"/>
        <source>$title$<byte value="xd"/><byte value="xd"/>[ItemSpecifics]<byte value="xd"/><byte value="xd"/>Bei Interesse können Sie Kontakt mit mir aufnehmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Ich öffne nun den Browser, logge Dich bei eBay ein und klicke auf - Zustimmen -, komm dann zurück und klicke auf - Generierten Token abholen -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Anmeldeseite von eBay konnte nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+55"/>
        <source>Du musst einen eBaynamen angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Der Token wird bei eBay abgeholt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Das eBay-Konto des Tokens konnte nicht geprüft werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Token gehört zum eBay-Konto %1, nicht zu %2. Melde Dich bei eBay mit %2 an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Geschafft! Klicke nun auf Zielkonten und Datenquellen für das Finetuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Token gehört zum eBay-Konto %1, nicht zu %2. Führe für %2 beide Schritte erneut aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Du hast noch keinen Token angefordert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupJtl</name>
    <message>
        <location filename="../../shops/setup/SetupJtl.ui" line="+7"/>
        <source>JTL Wawi Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungsdaten angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schnittstellenname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eine beliebige Bezeichnung für diese Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Host / Instanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z.B. SERVERNAME\INSTANZNAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datenbankname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z.B. eazybusiness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zugang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungszeichenfolge manuell angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>oder Datenquellenname aus den ODBC Verbindungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungstest durchführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zielkonten und Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zielplattformen für neue Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zuweisung von eigenen Feldern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilderset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilderset Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeigentitel aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Beschreibungsfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text über der Beschreibung einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bestände verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zusätzliche Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preise grundsätzlich abrunden (ansonsten wird &gt;= ,50 aufgerunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Titel, Beschreibung, Preis und Bilder überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue Artikel bei vorhandener Kategorie automatisch in den Ausgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Varianten nicht einzeln einlesen, Auflistung zum Vater-Artikel hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie einschränken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wenn Du viele Artikel hast, macht es Sinn, nur eine bestimmte Kategorie und deren Unterordner zu synchronisieren. Wähle ggf. die gewünschte Kategorie hier aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/JtlSetupCategories.cpp" line="+78"/>
        <source>Alle Kategorien synchronisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/JtlSetupLists.cpp" line="+49"/>
        <source>Standard Endkundenpreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UVP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Standard Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Standard Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurzbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Langbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Kurzbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Langbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Kurzbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Langbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken/Mailen/Faxen Kurzbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken/Mailen/Faxen Langbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Unbekanntes Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupJtl.cpp" line="+61"/>
        <source>Windows Benutzerkonto verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutzername und Passwort angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Die Verbindung zur JTL-Datenbank wird getestet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Es konnte keine Verbindung zur Sql Datenbank hergestellt werden: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Verbindung zur SQL Datenbank wurde erfolgreich hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Alle Konten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unbekannter Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Konten des Bilder-Sets werden gelesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Konten des Bilder-Sets konnten nicht gelesen werden: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Kategorien werden gelesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Kategorien konnten nicht gelesen werden: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Du musst eine Schnittstellenbezeichnung angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vor dem speichern muss ein erfolgreicher Verbindungstest durchgeführt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupMagento</name>
    <message>
        <location filename="../../shops/setup/SetupMagento.ui" line="+6"/>
        <source>Magento Schnittstelle einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Url zum Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reine URL, kein / am Ende, keine index.php oder ähnliches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Klicke auf Hilfe, um zu erfahren, wie Du einen Token in Deinem Magento Shop generierst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hinweis: Wir unterstützen derzeit noch keine Multishops. Sollte sich mehr als ein Shop in Deiner Konfiguration befinden, so wende Dich bitte an unseren Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zielkonten und Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>willhaben.at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bestände verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurzbeschreibung einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Langbeschreibung einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Individuelle Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupMagento.cpp" line="+43"/>
        <source>Bestände ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Unbekanntes Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupMessageTemplate</name>
    <message>
        <location filename="../../settings/SetupMessageTemplate.ui" line="+7"/>
        <source>Vorlage bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlagenbezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlagentext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlage soll für folgende Konten verfügbar sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trennlinie nach dieser Vorlage im Menü einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupMessageTemplate.cpp" line="+56"/>
        <source>Bitte eine Bezeichnung für die Vorlage angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bitte einen Text für die Vorlage angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+25"/>
        <source>Die Vorlage konnte nicht gespeichert werden, Fehler:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPlentymarkets</name>
    <message>
        <location filename="../../shops/setup/SetupPlentymarkets.ui" line="+20"/>
        <source>Schnittstelle zu plentymarkets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anzeigename der Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>z.B. Meinplenty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deine plentymarkets Domain (ohne /plenty/....)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>z.B. https://www.mein-laden.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Login - Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Login - Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Token generieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Abgerufener Nutzertoken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Nächste Tokenerneuerung  (automatisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mandant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Zielkonten und Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welchen Standardkonten sollen neue Artikel zugewiesen werden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Einstellungen zur Synchronisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Beschreibung aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Preis aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anzeige als Verhandlungsbasis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Artikelname aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Überschrift Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bestände verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei Änderungen Anzeigen überschreiben und aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Inaktive Artikel mit aktiven Varianten einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Einschränken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wenn Du viele Artikel hast, macht es Sinn, nur eine bestimmte Kategorie und deren Unterordner zu synchronisieren. Wähle ggf. die gewünschte Kategorie hier aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nur Artikel mit folgenden Markern (mehrere durch Komma trennen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marker 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marker 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/PlentySetupCategories.cpp" line="+121"/>
        <source>Alle Kategorien synchronisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="+44"/>
        <location filename="../../shops/setup/SetupPlentymarkets.cpp" line="+280"/>
        <source>JSON error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="+2"/>
        <source>Die Rückgabe ist kein Objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+10"/>
        <source>Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="-25"/>
        <source>Preistypen konnte nicht abgerufen werden, Token gültig?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupPlentymarkets.cpp" line="-187"/>
        <source>Standard Endkundenpreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurzbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard-Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technische Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kombination Beschreibung und technische Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artikel ohne Bestand beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Merkmale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unbekanntes Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Unbekannter Mandant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Prüfung war nicht erfolgreich, bitte Angaben überprüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Token wurde nicht zurückgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Mandanten werden gelesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Rückgabe ist keine Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der hinterlegte Token ist nicht mehr gültig. Autorisiere das Konto neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Für die Kategorienauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Für die Optionsauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Die Preistypen werden gelesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupShopware</name>
    <message>
        <location filename="../../shops/setup/SetupShopware.ui" line="+7"/>
        <source>Shopware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schnittstellenname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vollständige URL inkl. https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zielkonten und Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optionalen Text unter die Beschreibung einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du kannst hier Text und Kürzel einfügen. Kürzel z.B. für Deine Attribute, die beim Artikel hinterlegt sind. Beispiel: [attr1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weitere Einstellungen für die Synchronisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht auf Lager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preis und Beschreibung dauerhaft überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupShopware.cpp" line="+46"/>
        <source>Bestände ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand pausieren und bei Bestand fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestände ignorieren, Anzeigen bei inaktivem Status beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Du musst mindestens ein Zielkonto festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupShortCuts</name>
    <message>
        <location filename="../../settings/SetupShortCuts.ui" line="+6"/>
        <source>Kürzel anlegen / bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kürzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/SetupShortCuts.cpp" line="+58"/>
        <source>Das Makro konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupWooCommerce</name>
    <message>
        <location filename="../../shops/setup/SetupWooCommerce.ui" line="+6"/>
        <source>WooCommerce Schnittstelle einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schnittstellenname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(URL zur Hauptseite ohne / am ende)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbraucherschlüssel (Consumer Key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbraucher-Geheimcode (Consumer Secret)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zielkonten und Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kleinanzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>markt.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shpock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Weitere Einstellungen für die Synchronisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht auf Lager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Titel, Beschreibung, Preis und Bilder dauerhaft überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artikeleigenschaften unter die Beschreibung setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entwürfe und gelöschte Artikel einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Artikel bei vorhandener Kategorie automatisch in den Ausgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupWooCommerce.cpp" line="+54"/>
        <source>V1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kurzbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bestände ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Benutzername:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+76"/>
        <source>Passwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Eigene Schnittstelle einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Schnittstelle einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Webservice Schlüssel *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>API-Schlüssel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Token *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shop-URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zugangs-ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sicherheitsschlüssel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EuroStocks Schnittstelle einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Änderungsabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll ich das Änderungsdatum aller Anzeigen zurücksetzen, damit diese aktualisiert werden? Bei &quot;Nein&quot; gilt die Änderung nur für neu eingelesene Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Meldung von Gambio: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShopInterface</name>
    <message>
        <location filename="../../db/ShopInterface.cpp" line="+255"/>
        <source>Die Zugangsdaten können nicht gespeichert werden, weil kein Schlüssel zum Verschlüsseln eingerichtet ist. Es wurde nichts geändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+10"/>
        <source>Schnittstelle konnte nicht angelegt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Eine Schnittstelle mit dieser Adresse oder diesem Namen ist bereits angelegt; beide würden dieselben Anzeigen und Ordner teilen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Schnittstelle konnte nicht aktualisiert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShopInterfaceActions</name>
    <message>
        <location filename="../../adops/ShopInterfaceActions.cpp" line="+29"/>
        <source>Die ausgewählten Artikel werden mit der nächsten Einlesung über die externe Schnittstelle synchronisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Die Schnittstellen konnten nicht zurückgesetzt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Die Schnittstelle wird nun synchronisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Der Vorgang wurde erfolgreich abgeschlossen, %n wurden aktualisiert</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShopOutbox</name>
    <message>
        <location filename="../../shops/ShopOutbox.cpp" line="+42"/>
        <source>&quot;%1&quot; wird gerade inseriert oder auf der Plattform geprüft; die Änderung aus dem Shop wurde in diese Anzeige nicht übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShopSetup</name>
    <message>
        <location filename="../../shops/setup/ShopSetupSupport.cpp" line="+28"/>
        <source>Schnittstelle konnte nicht angelegt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnittstelle konnte nicht aktualisiert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bitte gebe Deiner Schnittstelle eine Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Adresse beginnt mit http://. Die Zugangsdaten werden damit unverschlüsselt übertragen; verwende nach Möglichkeit https://.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Unter dieser Adresse wurde kein Shop gefunden, bitte die Adresse überprüfen und erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das Konto scheint nicht gültig zu sein: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Es kam keine Antwort in der vorgesehenen Zeit, bitte später erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Server meldet einen Fehler (HTTP %1), bitte später erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Kalvento-Server, über den der Shop erreicht wird, ist nicht erreichbar, bitte später erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shopware</name>
    <message>
        <location filename="../../shops/ShopwareCycle.cpp" line="+160"/>
        <source>Keine Verbindung zum Shopware Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Verbindung zum Shopware Account: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Kategorien konnten nicht von Shopware gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Kategorien konnten nicht von Shopware gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Unbekannter Fehler beim synchronisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+24"/>
        <source>wurde auf %1 automatisch pausiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 automatisch fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 automatisch beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../db/StockEnd.h" line="+20"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch pausiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch fortgesetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch beendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Änderungen aus dem Shop warten, bis die Anzeige dort von Hand gestoppt wird oder wieder Bestand da ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Shop meldet wieder Bestand; seine Änderungen werden wieder übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch neu eingestellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../db/StockEnd.h" line="+1"/>
        <source>Die Anzeige wird auf %1 neu eingestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+1"/>
        <source>Wird demnächst wieder inseriert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wird auf %1 nicht neu eingestellt: der Shop meldet wieder keinen Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Lagerbestand kann auf %1 nicht abgeglichen werden; die Anzeige bleibt dort, wie sie ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+93"/>
        <source>Aktualisiere JTL Lager (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Lagerbestand konnte nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Aktualisiere JTL (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Artikel konnten nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Diese Artikel konnten nicht vollständig aus JTL-Wawi gelesen werden und wurden übersprungen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/feeds/DataFeedExport.cpp" line="+70"/>
        <location line="+23"/>
        <source>Datenfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Die Kennung dieser Installation konnte nicht gespeichert werden; es wurde kein Datenfeed erstellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Erzeuge XML Feed (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+13"/>
        <source>Fertig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyNewItem.cpp" line="+125"/>
        <source>Afterbuy-Abgleich - Datenbankfehler: %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="+24"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+25"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+22"/>
        <source>Wird demnächst aktualisiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyProductImport.cpp" line="+39"/>
        <source>Afterbuy abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Afterbuy nennt mehr als %1 Seiten; der Abgleich wurde dort beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ableich Afterbuy (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Afterbuy: Die Seite(n) %1 kamen unvollständig an; ihre übrigen Artikel werden beim nächsten Abgleich eingelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="+100"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+84"/>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="-181"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-114"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-106"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlCategoryImport.cpp" line="+60"/>
        <source>Die Kategorien konnten nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlStockSync.cpp" line="+35"/>
        <source>Bestände JTL (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Korrigiere Kategorien (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/feeds/WillhabenFeedExport.cpp" line="+78"/>
        <source>Erzeuge willhaben Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Datenfeed willhaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Erzeuge willhaben Feed (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Lade willhaben hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../shops/jtl/JtlStockSync.cpp" line="+27"/>
        <source>Erledigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/ShopJson.cpp" line="+20"/>
        <source>Die Rückgabe konnte nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyClient.cpp" line="+186"/>
        <source>Der neue Token der Schnittstelle %1 konnte nicht gespeichert werden, bitte in den Einstellungen neu generieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keine Zugangsdaten hinterlegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <location filename="../../shops/ShopJson.cpp" line="+31"/>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+66"/>
        <source>Die Rückgabe ist kein gültiges Objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Token wurde nicht zurückgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Der Token für die Schnittstelle %1 konnte nicht erneuert werden, bitte in den Einstellungen generieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Keine freien Calls in der plentymarkets Anbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/ShopJson.cpp" line="+11"/>
        <source>Die Rückgabe ist kein gültiges Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/ShopPaging.cpp" line="+62"/>
        <source>Seite %1 der Liste konnte nicht gelesen werden; ohne Seitenzahl des Shops wurde der Abgleich dort abgebrochen, nichts wurde entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Shop liefert mehr als %1 Seiten; der Abgleich wurde abgebrochen, nichts wurde entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/ShopPicture.cpp" line="+73"/>
        <source>Ungültiger Bildname: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bildadresse abgelehnt (nur http und https): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bild konnte nicht geladen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datei unter %1 ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bild konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="-4"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoReplies.cpp" line="+69"/>
        <location line="+81"/>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+10"/>
        <location filename="../../shops/shopware/ShopwareRest.cpp" line="+43"/>
        <source>Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Der Standardbildpfad konnte nicht ermittelt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+33"/>
        <source>Lese shopware Kategorien (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rootkategorie konnte weder gefunden noch angelegt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceCategoryImport.cpp" line="+65"/>
        <location line="+32"/>
        <source>Lese Kategorien (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-267"/>
        <source>Die Rückgabe ist keine Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyCategoryImport.cpp" line="+28"/>
        <source>%1 Kategorien Seite %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kategorien konnte nicht abgerufen werden, Token gültig?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Kategorien verarbeiten Seite %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductContent.cpp" line="+137"/>
        <source>eine Variante ohne Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+32"/>
        <source>Artikelvarianten können nicht eingelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <source>der Bestand einer Variante ist nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>der Shop nennt keine Varianten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeArticleImport.cpp" line="+58"/>
        <location line="+58"/>
        <source>Schnittstellenabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen; es wurde nichts entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Schnittstellenabgleich Seite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+48"/>
        <location line="+10"/>
        <source>Artikel können nicht eingelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Artikelliste des Shops konnte nicht vollständig gelesen werden (die Seite %1 nennt keine weitere); es wurde nichts entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/ShopNotice.cpp" line="+36"/>
        <source>Der Artikel &quot;%1&quot; (Nr. %2) wird nicht übernommen: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Der Shop-Abgleich hat %1 nicht geändert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-4"/>
        <source>Lese Artikel (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Das Einlesen wurde beim Beenden des Programms abgebrochen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-357"/>
        <location line="+4"/>
        <source>Die Artikelliste konnte nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+120"/>
        <source>Die Rückgabe war leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-115"/>
        <location line="+32"/>
        <location line="+92"/>
        <source>Die Rückgabe war nicht erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Seite %1 der Artikelliste konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Die Details des Artikels %1 konnten nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+209"/>
        <source>seine Kategorie %1 hat keinen Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyArticleImport.cpp" line="+71"/>
        <location line="+37"/>
        <location filename="../../shops/plentymarkets/PlentyStockPass.cpp" line="+31"/>
        <location line="+51"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../../shops/plentymarkets/PlentyCategoryImport.cpp" line="-10"/>
        <source>Die Zugangsdaten sind falsch oder der Token ist abgelaufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Artikelseite %1 von plentymarkets ist unvollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+103"/>
        <location filename="../../shops/plentymarkets/PlentyVariationContent.cpp" line="+57"/>
        <location line="+18"/>
        <source>Die Namen %1 konnten nicht von plentymarkets gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-263"/>
        <source>%1 Artikel (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>plentymarkets verweigert die Variationen des Artikels %1 (HTTP %2); der Artikel wurde übersprungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Variationen des Artikels %1 konnten nicht von plentymarkets gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyCatalogImport.cpp" line="+57"/>
        <source>@Ohne Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyProductImport.cpp" line="-54"/>
        <location filename="../../shops/afterbuy/AfterbuyRequest.cpp" line="+92"/>
        <source>Afterbuy antwortet nicht (keine Verbindung oder Zeitüberschreitung).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyRequest.cpp" line="-30"/>
        <source>Die Afterbuy-Adresse ist nicht verschlüsselt (https), die Zugangsdaten werden nicht gesendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeCategoryImport.cpp" line="+65"/>
        <source>Die Schnittstelle hat keine Kennung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Die Kategorien konnten nicht gelesen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeReplies.cpp" line="+19"/>
        <source>Artikel können nicht eingelesen werden: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Schnittstelle meldet einen Fehler ohne Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>JSON error: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedFile.cpp" line="+25"/>
        <location line="+13"/>
        <source>Die Feed-Datei %1 konnte nicht angelegt werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Feed-Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Feed-Datei %1 konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedPublish.cpp" line="+40"/>
        <source>Der Datenfeed konnte nicht hochgeladen werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ein neuer Datenfeed wurde erstellt und steht online zum Abruf bereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedUpload.cpp" line="+117"/>
        <source>Der Feed-Server hat nicht geantwortet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Feed-Server hat den Feed abgelehnt (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../shops/magento/MagentoArticleImport.cpp" line="+53"/>
        <source>Die Artikelliste des Shops endet nicht (mehr als %n Seiten)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Aktualisiere Magento Artikel (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoClient.cpp" line="+29"/>
        <source>Ungültige Shop-Adresse: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+58"/>
        <location line="+44"/>
        <source>Der Shop hat eine leere Antwort gesendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoNewItem.cpp" line="+49"/>
        <source>Magento-Abgleich - Datenbankfehler: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="+203"/>
        <source>Plenty-Abgleich - Datenbankfehler: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyStockPass.cpp" line="-35"/>
        <source>Die Bestandsseite %1 von plentymarkets ist unvollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 Mengen (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Der Bestand des Artikels %1 konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Mengen aktualisieren (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../shops/Shopware.cpp" line="+21"/>
        <source>Einlesen der Shop-Schnittstellen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShpockLoginDialog</name>
    <message>
        <location filename="../../accounts/ShpockLoginDialog.cpp" line="+14"/>
        <source>Bei shpock einloggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ich bin eingeloggt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login ausfüllen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundFiles</name>
    <message>
        <location filename="../../common/SoundFiles.cpp" line="+20"/>
        <source>Die Datei ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nur WAV-Dateien können als Ton gewählt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+8"/>
        <source>Die Datei kann nicht ersetzt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+7"/>
        <source>Die Datei konnte nicht kopiert werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartTimePlanning</name>
    <message>
        <location filename="../../adops/StartTimePlanning.ui" line="+5"/>
        <source>Startzeitplanung festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lege hier fest, wann die gewählten Anzeigen automatisch inseriert werden sollen. Geplante Anzeigen werden in den Vorlagen zur besseren Übersicht ausgeblendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dd.MM.yyyy HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zusätzlich kannst Du noch einen Zeitabstand zwischen den Anzeigen festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minute(n) zwischen jeder Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../adops/StartTimePlanning.cpp" line="+98"/>
        <source>%n Anzeige(n) sind noch online und wurden nicht geplant. Beende sie zuvor, um sie neu zu inserieren</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../../tools/Statistics.ui" line="+7"/>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistik von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistik bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inserierte Anzeigen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen aktualisiert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pausiert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fortgesetzt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gelöscht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verlängert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfragen gesendet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachrichten beantwortet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ausgewählte Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/Statistics.cpp" line="+57"/>
        <source>Alle Konten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Los</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Besucher- und Beobachterverlauf ausgewählter Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Besucher eBay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beobachter eBay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreProblem</name>
    <message>
        <location filename="../../db/StoreProblem.cpp" line="+39"/>
        <source>Der Datenträger mit der Datenbank %1 ist voll, Kalvento kann nichts speichern. Bitte schaffe Platz auf dem Datenträger und starte Kalvento erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kalvento darf die Datenbank %1 nicht ändern: die Datei oder ihr Ordner ist schreibgeschützt. Bitte gib Dir Schreibrechte auf den Ordner und die Datei und starte Kalvento erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei %1 ist keine Kalvento-Datenbank (sie wurde ersetzt oder ist zerstört). Bitte lege die richtige Datei in das Datenverzeichnis oder spiele eine Datensicherung ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Datenbank %1 kann nicht geöffnet werden. Bitte prüfe, ob das Datenverzeichnis vorhanden ist und Du darin schreiben darfst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es konnte keine Verbindung zur Datenbank hergestellt werden %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datenbank ist defekt. Ich öffne den Explorer, klicke die kalventov2.sqlite mit rechts an und wähle Senden an -&gt; ZIP. Schicke diese als Anhang an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, wir versuchen sie zu reparieren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <location filename="../../tools/Support.ui" line="+14"/>
        <source>Supportanfrage stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Über welche E-Mail erreichen wir Dich?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Beschreibe uns Dein Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>In Log-Dateien befinden sich keine Zugangsdaten oder ähnliche Sicherheitsrelevante Informationen. Hier werden insbesondere Fehler aufgezeichnet, die uns helfen können, Dein Problem zu beheben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log-Datei von heute mitsenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/Support.cpp" line="+101"/>
        <source>Die Support-Anfrage wird gesendet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Das Senden wurde abgebrochen. Die Support-Anfrage kann trotzdem schon bei uns angekommen sein: bitte warte auf unsere Antwort, bevor Du sie noch einmal sendest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vielen Dank für Deine Nachricht, wir bearbeiten diese und melden uns schnellstmöglich bei Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Es tut mir leid, die Nachricht konnte nicht gesendet werden. Bitte nutze unsere Support-Email: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportAct</name>
    <message>
        <location filename="../../tools/SupportAct.ui" line="+14"/>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dieses Formular dient lediglich zu Supportzwecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportRequest</name>
    <message>
        <location filename="../../tools/SupportRequest.cpp" line="+25"/>
        <source>Informationen für den Support:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mein Betriebssystem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ich nutze MySQL als Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableReplaceGuard</name>
    <message>
        <location filename="../../db/TableReplaceGuard.cpp" line="+36"/>
        <source>Die Datenübertragung wurde nicht gestartet: ob an anderen Arbeitsplätzen das Programm läuft, ließ sich nicht lesen. Es wurde nichts verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datenübertragung wurde nicht gestartet: an %1 läuft das Programm gerade und kann Anzeigen inserieren, die Übertragung würde ihm alle Tabellen unter den Händen ersetzen. Es wurde nichts verändert. Bitte beende das Programm dort und starte die Übertragung dann erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Die Datenübertragung wurde nicht gestartet: an diesem Arbeitsplatz werden gerade %n Anzeige(n) veröffentlicht. Es wurde nichts verändert. Bitte warte, bis der Postausgang fertig ist, und starte die Übertragung dann erneut.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetAccountBoxes</name>
    <message>
        <location filename="../../shops/setup/TargetAccountBoxes.cpp" line="+39"/>
        <source>Die Konten konnten nicht gelesen werden, darum lassen sich keine Zielkonten wählen und die Schnittstelle nicht speichern. Versuche es später noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>- Bitte auswählen -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Du musst unter &quot;Zielkonten und Datenquellen&quot; mindestens ein Zielkonto festlegen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateAction</name>
    <message>
        <location filename="../../adops/TemplateAction.cpp" line="+82"/>
        <source>Neue Anzeige erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde in den Vorlagen gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Neue Vorlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Es wurden %n neue Vorlagen aus den gewählten Anzeigen erstellt</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../tools/UpdateCheck.cpp" line="+136"/>
        <source>Update-Suche nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Ein neues Update ist verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Version ist %1, Deine ist %2. Bitte aktualisieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version %1 ist verfügbar, Deine ist %2, klick mich doppelt für mehr Infos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadAction</name>
    <message>
        <location filename="../../adops/UploadAction.cpp" line="+107"/>
        <source>In Anzeigenausgang legen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+100"/>
        <location line="+53"/>
        <source>Anzeigen im Ausgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Die ausgewählen Anzeigen wurden in den Anzeigenausgang verschoben und werden demnächst inseriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die ausgewählte Anzeige hat keine aktive Plattform, bitte füge diese hinzu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mehrere ausgewählte Anzeigen haben keine aktive Plattform, bitte füge diese hinzu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eine Anzeige hat keinen Bestand und wurde ignoriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Anzeigen haben keinen Bestand und wurden ignoriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planung aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die ausgewählen Anzeigen werden demnächst aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Erneut probieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die ausgewählen Anzeigen werden demnächst inseriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Eine Anzeige wird gerade inseriert und kann erst danach erneut probiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Anzeigen werden gerade inseriert und können erst danach erneut probiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inserieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Plattform hat diese Anzeigen schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden. Damit sie nicht doppelt online gehen, werden sie nicht erneut inseriert:

%1

Prüfe auf der Plattform, ob die Anzeige dort online ist. Mit &quot;%2&quot; gibst Du sie frei und legst sie in ihren Ordner zurück.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WillhabenAdRefresh</name>
    <message>
        <location filename="../../workers/adsync/WillhabenAdRefresh.cpp" line="+55"/>
        <source>Die Anzeigen von willhaben konnten nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Geänderter Preis von willhaben wurde übernommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf willhaben</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WillhabenLoginDialog</name>
    <message>
        <location filename="../../accounts/WillhabenLoginDialog.cpp" line="+13"/>
        <source>Bei willhaben einloggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login vollständig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkerStopNotice</name>
    <message>
        <location filename="../WorkerStopNotice.cpp" line="+9"/>
        <source>Kalvento wird beendet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kalvento wartet, bis diese Arbeiten sicher abgeschlossen sind:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkerThreads</name>
    <message>
        <location filename="../WorkerThreads.cpp" line="+160"/>
        <source>Hintergrundarbeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <location filename="../../common/WriteFailure.cpp" line="+82"/>
        <source>Der Datenträger %1 ist voll, %2 konnte nicht geschrieben werden. Bitte schaffe dort Platz und versuche es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>condelegate</name>
    <message>
        <location filename="../../messages/condelegate.cpp" line="+364"/>
        <source>Antwort wird gerade gesendet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden fehlgeschlagen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.cpp" line="+35"/>
        <source>Das Programm wurde bereits gestartet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
