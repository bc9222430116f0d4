<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AccountList</name>
    <message>
        <location filename="../../folders/AccountList.cpp" line="+104"/>
        <source>Die Konten konnten nicht gelesen werden, die Kontenleiste zeigt den letzten Stand.</source>
        <translation>Non è stato possibile leggere gli account; la barra degli account mostra l&apos;ultimo stato.</translation>
    </message>
</context>
<context>
    <name>AccountRemoval</name>
    <message>
        <location filename="../../db/AccountRemoval.cpp" line="+265"/>
        <source>Das Löschen wurde abgebrochen</source>
        <translation>L&apos;eliminazione è stata annullata</translation>
    </message>
</context>
<context>
    <name>AccountRemovalWait</name>
    <message>
        <location filename="../../settings/AccountRemovalWait.cpp" line="+93"/>
        <source>Das Konto wird gelöscht …</source>
        <translation>Eliminazione dell&apos;account in corso …</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Programm wird beendet</source>
        <translation>Il programma si sta chiudendo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Löschen wird abgebrochen …</source>
        <translation>Annullamento dell&apos;eliminazione in corso …</translation>
    </message>
</context>
<context>
    <name>ActionProgress</name>
    <message>
        <location filename="../../widgets/ActionProgress.cpp" line="+18"/>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Die Liste wird aktualisiert...</source>
        <translation>Aggiornamento dell&apos;elenco...</translation>
    </message>
</context>
<context>
    <name>AdActionFrame</name>
    <message>
        <location filename="../../adops/AdActionFrame.cpp" line="+119"/>
        <source>Sie wird gerade inseriert oder auf der Plattform geprüft; Ordner und Status folgen, sobald das abgeschlossen ist.</source>
        <translation>È in fase di pubblicazione o di verifica sulla piattaforma; cartella e stato seguiranno quando sarà terminato.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Warte auf %1...</source>
        <translation>In attesa di %1...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Für dieses Konto gibt es keine Anbindung</source>
        <translation>Per questo account non esiste un collegamento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Plattform hat keinen Grund genannt</source>
        <translation>La piattaforma non ha indicato alcun motivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ausgang unbekannt, das Warten wurde abgebrochen</source>
        <translation>Esito sconosciuto, l&apos;attesa è stata annullata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht gesendet, die Aktion wurde abgebrochen</source>
        <translation>Non inviato, l&apos;azione è stata annullata</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ausgang auf %1 unbekannt: das Warten wurde abgebrochen, die Plattform hat es vielleicht trotzdem ausgeführt. Der nächste Abgleich zeigt es.</source>
        <translation>Esito su %1 sconosciuto: l&apos;attesa è stata annullata, la piattaforma potrebbe averla eseguita comunque. La prossima sincronizzazione lo mostrerà.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Aktion wurde abgebrochen; die übrigen Anzeigen der Auswahl wurden nicht bearbeitet.</source>
        <translation>L&apos;azione è stata annullata; gli altri annunci della selezione non sono stati elaborati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ob die Plattform diese Anzeigen schon geändert hat, ist offen; sie blieben hier, wie sie waren, und der nächste Abgleich zeigt es. Bitte wiederhole die Aktion nicht ungeprüft:
%1</source>
        <translation>Non è noto se la piattaforma abbia già modificato questi annunci; qui sono rimasti com&apos;erano e la prossima sincronizzazione lo mostrerà. Non ripetere l&apos;azione senza verificare:
%1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Die Änderungen sind gespeichert, die Liste zeigt aber noch den Stand davor: %1</source>
        <translation>Le modifiche sono salvate, ma l&apos;elenco mostra ancora lo stato precedente: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Abgebrochen: Die Änderungen sind gespeichert, die Liste wird neu geladen.</source>
        <translation>Annullato: le modifiche sono salvate, l&apos;elenco viene ricaricato.</translation>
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
        <translation>Non è stato possibile creare la copia dell&apos;annuncio.</translation>
    </message>
</context>
<context>
    <name>AdHold</name>
    <message numerus="yes">
        <location filename="../../db/AdHold.cpp" line="+138"/>
        <source>%n Anzeige(n) werden gerade inseriert oder auf der Plattform geprüft und wurden nicht geändert. Ändere sie, wenn das Inserieren abgeschlossen ist.</source>
        <translation>
            <numerusform>%n annuncio è in fase di pubblicazione o di verifica sulla piattaforma e non è stato modificato. Modificalo al termine della pubblicazione.</numerusform>
            <numerusform>%n annunci sono in fase di pubblicazione o di verifica sulla piattaforma e non sono stati modificati. Modificali al termine della pubblicazione.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdOperations</name>
    <message>
        <location filename="../../adops/AdOperations.cpp" line="+295"/>
        <source>Anzeigenupdate</source>
        <translation>Aggiornamento annunci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die geänderten Anzeigen wurden zur Aktualisierung in den Ausgang verschoben</source>
        <translation>Gli annunci modificati sono stati spostati negli annunci in uscita per l&apos;aggiornamento</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mehrere Anzeigen sind bereits einem %1 Konto zugeordnet</source>
        <translation>Più annunci sono già assegnati a un account %1</translation>
    </message>
</context>
<context>
    <name>AdWriteResult</name>
    <message numerus="yes">
        <location filename="../../db/AdWriteResult.cpp" line="+31"/>
        <source>%n Anzeige(n) wurden inzwischen in einen anderen Ordner verschoben und nicht geändert. Sieh sie dir in ihrem neuen Ordner an.</source>
        <translation>
            <numerusform>%n annuncio è stato spostato nel frattempo in un&apos;altra cartella e non è stato modificato. Guardalo nella sua nuova cartella.</numerusform>
            <numerusform>%n annunci sono stati spostati nel frattempo in un&apos;altra cartella e non sono stati modificati. Guardali nella loro nuova cartella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) gibt es nicht mehr; sie wurden inzwischen gelöscht.</source>
        <translation>
            <numerusform>%n annuncio non esiste più; nel frattempo è stato eliminato.</numerusform>
            <numerusform>%n annunci non esistono più; nel frattempo sono stati eliminati.</numerusform>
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
        <translation>Non è stato possibile salvare gli annunci: la modifica non è consentita.</translation>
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
        <translation>Non è stato possibile salvare gli annunci.</translation>
    </message>
</context>
<context>
    <name>AddItem</name>
    <message>
        <location filename="../../editor/AddItem.ui" line="+14"/>
        <source>Anzeige bearbeiten</source>
        <translation>Modifica annuncio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gebündelter Modus! Alle Änderungen werden in den zuvor markierten Anzeigen überschrieben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifica in blocco! Tutte le modifiche vengono scritte negli annunci selezionati in precedenza.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Grunddaten</source>
        <translation>Dati di base</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Titel *</source>
        <translation>Titolo *</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Info: Titellänge auf eBay ist max. 65, auf Quoka 100 und shpock 45 Zeichen, der Überhang wird beim inserieren abgeschnitten</source>
        <translation>Info: il titolo può avere al massimo 65 caratteri su eBay, 100 su Quoka e 45 su shpock; il resto viene tagliato alla pubblicazione</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../editor/AddItemFields.cpp" line="+123"/>
        <source>Beschreibung *</source>
        <translation>Descrizione *</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Auswahl groß schreiben</source>
        <translation>Selezione in maiuscolo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bulletpoints vor die Auswahl setzen</source>
        <translation>Metti punti elenco davanti alla selezione</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Preis *</source>
        <translation>Prezzo *</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Festpreis</source>
        <translation>Prezzo fisso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Verhandeln</source>
        <translation>Trattabile</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Verschenken</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tauschen</source>
        <translation>Scambio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bester Preis</source>
        <translation>Miglior prezzo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Kontaktdaten (nicht ausfüllen, wenn automatisch die Kontaktdaten des Kontos genommen werden sollen)</source>
        <translation>Dati di contatto (lascia vuoto per usare i dati di contatto dell&apos;account)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telefon</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Strasse</source>
        <translation>Via</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trackingnummer</source>
        <translation>Numero di tracciamento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dienstleister</source>
        <translation>Corriere</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Postleitzahl</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Land</source>
        <translation>Paese</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ort</source>
        <translation>Località</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Interne Nummer (SKU, Artikelnummer oder EAN)</source>
        <translation>Numero interno (SKU, codice articolo o EAN)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Mehrere Bilder laden...</source>
        <translation>Carica più immagini...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Bilder löschen</source>
        <translation>Elimina tutte le immagini</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Bilder speichern...</source>
        <translation>Salva tutte le immagini...</translation>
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
        <translation>Pubblica con *</translation>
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
        <translation>Piattaforma attiva</translation>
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
        <translation>Titolo proprio (0/45)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei shpock ist es sinnvoll, den Titel separat festzulegen, da nur wenig Zeichen erlaubt sind</source>
        <translation>Su shpock conviene un titolo proprio, perché sono ammessi pochi caratteri</translation>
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
        <translation>Facoltativo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Freifeld 1</source>
        <translation>Campo libero 1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 2</source>
        <translation>Campo libero 2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 3</source>
        <translation>Campo libero 3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 4</source>
        <translation>Campo libero 4</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Freifeld 5</source>
        <translation>Campo libero 5</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Autoresponder</source>
        <translation>Risposta automatica</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Diese Anzeige nicht automatisch verlängern (Wenn in den Einstellungen aktiviert)</source>
        <translation>Non prolungare automaticamente questo annuncio (se attivato nelle impostazioni)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eigene Notiz</source>
        <translation>Nota personale</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Verlauf</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Bilder werden hochgeladen....</source>
        <translation>Caricamento immagini....</translation>
    </message>
    <message>
        <location filename="../../editor/AddItem.cpp" line="+31"/>
        <source>Freifeld %1</source>
        <translation>Campo libero %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Nur Abholung</source>
        <translation>Solo ritiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur Versand</source>
        <translation>Solo spedizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versand und Abholung</source>
        <translation>Spedizione e ritiro</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>- keine Auswahl -</source>
        <translation>- nessuna scelta -</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verkauft auf</source>
        <translation>Venduto su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLZ und Ort</source>
        <translation>CAP e località</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufspreis:</source>
        <translation>Prezzo di vendita:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Ware wird an folgende Adresse versendet</source>
        <translation>La merce viene spedita a questo indirizzo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkauf bearbeiten</source>
        <translation>Modifica vendita</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../../editor/AddItemFields.cpp" line="-48"/>
        <source>Ich biete an</source>
        <translation>Offro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ich suche nach</source>
        <translation>Cerco</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Konten konnten nicht gelesen werden, darum öffnet sich der Editor nicht. Es wurde nichts geändert; versuche es später noch einmal.</source>
        <translation>Non è stato possibile leggere gli account, quindi l&apos;editor non si apre. Non è stato modificato nulla; riprova più tardi.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>- keine Änderung -</source>
        <translation>- nessuna modifica -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Markierung</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lila</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Anzeige schließen</source>
        <translation>Chiudi annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deine Änderungen an der Anzeige sind nicht gespeichert.

Fenster trotzdem schließen? Die Änderungen gehen dann verloren.</source>
        <translation>Le tue modifiche all&apos;annuncio non sono state salvate.

Chiudere comunque la finestra? Le modifiche andranno perse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Fenster „%1“ sind Änderungen, die nicht gespeichert wurden.

Trotzdem beenden? Die Änderungen gehen dann verloren.</source>
        <translation>La finestra “%1” contiene modifiche non salvate.

Uscire comunque? Le modifiche andranno perse.</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemFields.cpp" line="-11"/>
        <source>Titel (%1/%2) *</source>
        <translation>Titolo (%1/%2) *</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Für willhaben.at kann kein Gesuch erstellt werden, diese Funktion wird von der Plattform nicht unterstützt. Ich ändere den Anzeigentyp auf</source>
        <translation>Per willhaben.at non si può creare una ricerca, la piattaforma non lo supporta. Cambio il tipo di annuncio in</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Aus Vorlage</source>
        <translation>Da modello</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aus Vorlage: %1</source>
        <translation>Da modello: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neue Anzeige</source>
        <translation>Nuovo annuncio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue Anzeige: %1</source>
        <translation>Nuovo annuncio: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bearbeiten: %1</source>
        <translation>Modifica: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mehrere Anzeigen gebündelt bearbeiten</source>
        <translation>Modifica più annunci in blocco</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Beschreibung (%1 Zeichen) *</source>
        <translation>Descrizione (%1 caratteri) *</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name (%1/%2)</source>
        <translation>Nome (%1/%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telefon (%1/%2)</source>
        <translation>Telefono (%1/%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eigener Titel (%1/%2)</source>
        <translation>Titolo proprio (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemLoad.cpp" line="+116"/>
        <location filename="../../editor/AddItemSave.cpp" line="+732"/>
        <location line="+11"/>
        <source>Der Datensatz ist nicht mehr vorhanden</source>
        <translation>Il record non esiste più</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte nicht aus der Datenbank gelesen werden. Sie ist unverändert gespeichert; öffne sie später noch einmal.</source>
        <translation>Non è stato possibile leggere l&apos;annuncio dal database. È salvato senza modifiche; riaprilo più tardi.</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Du kannst Preisanpassungen mit z.B. +1 oder -1 machen, auch prozentual mit -10%</source>
        <translation>Puoi modificare i prezzi con ad es. +1 o -1, anche in percentuale con -10%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kontaktdaten entfernen. Es werden automatisch die beim Konto hinterlegten Kontaktdaten verwendet</source>
        <translation>Rimuovi i dati di contatto. Vengono usati automaticamente quelli dell&apos;account</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <source>-- Keine Änderung --</source>
        <translation>-- Nessuna modifica --</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemPages.cpp" line="+59"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aktion</source>
        <translation>Azione</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Das Bild %1 ist nicht vorhanden</source>
        <translation>L&apos;immagine %1 non esiste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ein oder mehrere Bilder konnten nicht gefunden werden, korrigiere diese ggf:</source>
        <translation>Una o più immagini non sono state trovate, correggile se necessario:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Bilder auswählen</source>
        <translation>Scegli immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>Tutti i formati di immagine</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Bilder speichern unter...</source>
        <translation>Salva immagini in...</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemBulk.cpp" line="+113"/>
        <source>Bitte als Preis einen vollen Betrag oder eine Preisanpassung wie +5, -3 oder -10% angeben</source>
        <translation>Indica come prezzo un importo intero o una variazione come +5, -3 o -10%</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeigenmerkmale bearbeiten</source>
        <translation>Modifica caratteristiche dell&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast Anzeigenmerkmale hinzugefügt. Beim gebündelten Bearbeiten werden dadurch bereits bestehende Angaben bei allen ausgewählten Anzeigen überschrieben. Weitermachen?</source>
        <translation>Hai aggiunto caratteristiche dell&apos;annuncio. Nella modifica in blocco sovrascrivono i dati già presenti in tutti gli annunci selezionati. Continuare?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Markierung: %1</source>
        <translation>Etichetta: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neuer Titel: %1</source>
        <translation>Nuovo titolo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Änderung Verkaufsland: %1</source>
        <translation>Nuovo paese di vendita: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preisänderung: %1</source>
        <translation>Variazione di prezzo: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Postleitzahl: %1</source>
        <translation>CAP: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Plattform, auf der verkauft wurde: %1</source>
        <translation>Piattaforma su cui è stato venduto: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Anzeigentyp: %1</source>
        <translation>Tipo di annuncio: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das eBay Kleinanzeigen Konto auf %1 ändern</source>
        <translation>Cambia l&apos;account eBay Kleinanzeigen in %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das markt.de Konto auf %1 ändern</source>
        <translation>Cambia l&apos;account markt.de in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Quoka Konto auf %1 ändern</source>
        <translation>Cambia l&apos;account Quoka in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Notizen</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Autoresponder-Text</source>
        <translation>Testo della risposta automatica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Trackingnummernfeld auf %2</source>
        <translation>Numero di tracciamento: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das Freifeld %1 auf %2</source>
        <translation>Campo libero %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adresse wird entfernt</source>
        <translation>L&apos;indirizzo viene rimosso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Den Kontaktnamen auf %1</source>
        <translation>Nome di contatto: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Telefonnummer auf %1</source>
        <translation>Numero di telefono: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Strasse auf %1</source>
        <translation>Via: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die SKU auf %1</source>
        <translation>SKU: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Peistyp</source>
        <translation>Tipo di prezzo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die automatische Verlängerung deaktivieren</source>
        <translation>Disattiva il prolungamento automatico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die automatische Verlängerung aktivieren</source>
        <translation>Attiva il prolungamento automatico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Versandoption Quoka auf %1 ändern</source>
        <translation>Cambia l&apos;opzione di spedizione Quoka in %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Plattform eBay Kleinanzeigen aktivieren</source>
        <translation>Attiva la piattaforma eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform eBay Kleinanzeigen deaktivieren</source>
        <translation>Disattiva la piattaforma eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform markt.de aktivieren</source>
        <translation>Attiva la piattaforma markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform markt.de deaktivieren</source>
        <translation>Disattiva la piattaforma markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform Quoka aktivieren</source>
        <translation>Attiva la piattaforma Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform Quoka deaktivieren</source>
        <translation>Disattiva la piattaforma Quoka</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die eBay Kleinanzeigen Kategorie</source>
        <translation>Categoria eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die markt.de Kategorie</source>
        <translation>Categoria markt.de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Quoka Kategorie</source>
        <translation>Categoria Quoka</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bild %1 entfernen</source>
        <translation>Rimuovi immagine %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../editor/AddItemSave.cpp" line="-350"/>
        <source>Konnte Bild %1 nicht kopieren</source>
        <translation>Impossibile copiare l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bild %1 auf: %2</source>
        <translation>Immagine %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gebündelt bearbeiten</source>
        <translation>Modifica in blocco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die folgenden Änderungen werden durchgeführt:

%1

Weitermachen?</source>
        <translation>Verranno apportate le seguenti modifiche:

%1

Continuare?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Abgebrochen: keine der ausgewählten Anzeigen wurde geändert.</source>
        <translation>Annullato: nessuno degli annunci selezionati è stato modificato.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde geändert.</source>
        <translation>Le modifiche non sono state salvate; nessuno degli annunci selezionati è stato modificato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datenbank hat die Änderung der Anzeige %1 abgelehnt.</source>
        <translation>Il database ha rifiutato la modifica dell&apos;annuncio %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; nachgesehen: die Änderungen wurden nicht gespeichert, keine der ausgewählten Anzeigen wurde geändert. Deine Eingaben bleiben in diesem Fenster, speichere erneut.</source>
        <translation>La connessione al server del database si è interrotta prima che confermasse il salvataggio; verificato: le modifiche non sono state salvate, nessuno degli annunci selezionati è stato modificato. I tuoi dati restano in questa finestra; salva di nuovo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst nach, ob die Änderungen gespeichert sind, und ändert die Anzeigen nicht doppelt.</source>
        <translation>I tuoi dati restano in questa finestra. Al prossimo salvataggio Kalvento controlla prima se le modifiche sono state salvate e non modifica gli annunci due volte.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Es lässt sich noch nicht nachsehen, ob die Änderungen gespeichert sind; damit keine Anzeige doppelt geändert wird, wurde nichts geschrieben. Deine Eingaben bleiben in diesem Fenster, versuche es gleich noch einmal.</source>
        <translation>Non è ancora possibile verificare se le modifiche sono state salvate; perché nessun annuncio venga modificato due volte, non è stato scritto nulla. I tuoi dati restano in questa finestra; riprova tra poco.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Eine frühere gebündelte Änderung dieser Anzeigen, deren Ausgang unbekannt war, ist gespeichert (nachgesehen). Damit keine Preisänderung doppelt angewandt wird, wurde nichts geschrieben. Prüfe die Preise in der Liste; speichere erneut, wenn sie noch einmal geändert werden sollen.</source>
        <translation>Una precedente modifica in blocco di questi annunci, il cui esito era sconosciuto, è stata salvata (verificato). Per non applicare due volte una variazione di prezzo non è stato scritto nulla. Controlla i prezzi nell&apos;elenco; salva di nuovo se devono essere modificati ancora.</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Anzeigen werden gespeichert...</source>
        <translation>Salvataggio annunci...</translation>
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
        <translation>Non è stato possibile salvare il record.</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemBulk.cpp" line="+46"/>
        <source>Diese Anzeigen gibt es nicht mehr, sie wurden übersprungen: %1</source>
        <translation>Questi annunci non esistono più e sono stati saltati: %1</translation>
    </message>
    <message>
        <location filename="../../editor/AddItemSave.cpp" line="-476"/>
        <source>Bitte einen Titel für die Anzeige angeben</source>
        <translation>Indica un titolo per l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wenn Du 0,00 als Preis angibst, wird die Anzeige auf shpock als &quot;Zu verschenken&quot; angezeigt.</source>
        <translation>Se indichi 0,00 come prezzo, su shpock l&apos;annuncio viene mostrato come &quot;In regalo&quot;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bitte eine Beschreibung für die Anzeige angeben</source>
        <translation>Indica una descrizione per l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das @ Zeichen ist in Beschreibungen nicht erlaubt, auch wenn keine E-Mailadresse dahinter liegt</source>
        <translation>Il carattere @ non è ammesso nelle descrizioni, anche se non fa parte di un indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Es wurden nicht alle Pflichtattribute ausgefüllt: %1</source>
        <translation>Non sono stati compilati tutti gli attributi obbligatori: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Es wurde noch keine Kategorie für eBay Kleinanzeigen ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für markt.de ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per markt.de</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Es wurde noch keine Kategorie für %1 ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für Quoka ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per Quoka</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für gebraucht.de ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per gebraucht.de</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Es wurde noch keine Kategorie für shpock ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per shpock</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>Es wurde noch keine Kategorie für Locanto ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per Locanto</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Es wurde noch keine Kategorie für willhaben ausgewählt</source>
        <translation>Non è ancora stata scelta una categoria per willhaben</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Warte auf die Datenbank: ein anderer Arbeitsplatz hält diese Anzeige gesperrt (seit %1 s, höchstens %2 s).</source>
        <translation>In attesa del database: un&apos;altra postazione tiene bloccato questo annuncio (da %1 s, al massimo %2 s).</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <source>Bitte nur volle Beträge als Preis angeben</source>
        <translation>Indica come prezzo solo importi interi</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Bitte mindestens für eine Plattform Angaben machen</source>
        <translation>Compila i dati per almeno una piattaforma</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Das Bild %1 existiert nicht, bitte entfernen oder tauschen</source>
        <translation>L&apos;immagine %1 non esiste, rimuovila o sostituiscila</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Konnte Bild %1 nicht kopieren, bitte entfernen oder tauschen</source>
        <translation>Impossibile copiare l&apos;immagine %1, rimuovila o sostituiscila</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Bitte sieh in der Anzeigenliste nach, ob die Änderung gespeichert ist, bevor Du erneut speicherst.</source>
        <translation>I tuoi dati restano in questa finestra. Controlla nell&apos;elenco degli annunci se la modifica è stata salvata prima di salvare di nuovo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Verbindung zum Datenbankserver ist unterbrochen. Deine Eingaben bleiben in diesem Fenster; speichere erneut, sobald der Server wieder erreichbar ist.</source>
        <translation>La connessione al server del database è interrotta. I tuoi dati restano in questa finestra; salva di nuovo appena il server è raggiungibile.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er das Speichern bestätigt hat; nachgesehen: die Anzeige wurde nicht gespeichert. Deine Eingaben bleiben in diesem Fenster, speichere erneut.</source>
        <translation>La connessione al server del database si è interrotta prima che confermasse il salvataggio; verificato: l&apos;annuncio non è stato salvato. I tuoi dati restano in questa finestra, salva di nuovo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Deine Eingaben bleiben in diesem Fenster. Beim nächsten Speichern sieht Kalvento zuerst nach, ob die Anzeige gespeichert ist, und speichert sie nicht doppelt.</source>
        <translation>I tuoi dati restano in questa finestra. Al prossimo salvataggio Kalvento controlla prima se l&apos;annuncio è stato salvato e non lo salva due volte.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Es lässt sich noch nicht nachsehen, ob die Anzeige gespeichert ist; damit sie nicht doppelt gespeichert wird, wurde nichts geschrieben. Deine Eingaben bleiben in diesem Fenster, versuche es gleich noch einmal.</source>
        <translation>Non è ancora possibile verificare se l&apos;annuncio è stato salvato; per non salvarlo due volte non è stato scritto nulla. I tuoi dati restano in questa finestra, riprova tra poco.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>wurde neu erstellt</source>
        <translation>è stato creato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Daten für gebraucht.de konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare i dati per gebraucht.de.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+157"/>
        <source>Die Daten für shpock konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare i dati per shpock.</translation>
    </message>
    <message>
        <location line="-154"/>
        <location line="+159"/>
        <source>Die Daten für willhaben konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare i dati per willhaben.</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Die Daten für Locanto konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare i dati per Locanto.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Der Preis der Anzeige wurde eben an anderer Stelle geändert. Deine Änderungen wurden nicht gespeichert; das Fenster bleibt offen, speichere sie erneut.</source>
        <translation>Il prezzo dell&apos;annuncio è appena stato modificato altrove. Le tue modifiche non sono state salvate; la finestra resta aperta, salvale di nuovo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeige wird gerade inseriert oder auf der Plattform geprüft. Deine Änderungen wurden nicht gespeichert; das Fenster bleibt offen, speichere sie, wenn das Inserieren abgeschlossen ist.</source>
        <translation>L&apos;annuncio è in fase di pubblicazione o di verifica sulla piattaforma. Le tue modifiche non sono state salvate; la finestra resta aperta, salvale al termine della pubblicazione.</translation>
    </message>
    <message>
        <location filename="../../editor/BulkItemEdit.cpp" line="+62"/>
        <source>Der Preis ist kein voller Betrag</source>
        <translation>Il prezzo non è un importo intero</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Der Preis der Anzeige wurde eben an anderer Stelle geändert</source>
        <translation>Il prezzo dell&apos;annuncio è appena stato modificato altrove</translation>
    </message>
    <message>
        <location line="-284"/>
        <source>wurde gebündelt geändert</source>
        <translation>è stato modificato in blocco</translation>
    </message>
    <message>
        <location filename="../../editor/ItemChangeLog.cpp" line="+97"/>
        <source>Titel wurde geändert</source>
        <translation>Titolo modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung wurde geändert</source>
        <translation>Descrizione modificata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Autoresponder wurde geändert</source>
        <translation>Risposta automatica modificata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preis wurde geändert</source>
        <translation>Prezzo modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufspreis wurde geändert</source>
        <translation>Prezzo di vendita modificato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkaufsland wurde geändert</source>
        <translation>Paese di vendita modificato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preistyp wurde geändert</source>
        <translation>Tipo di prezzo modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angebotstyp wurde geändert</source>
        <translation>Tipo di offerta modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kontaktname wurde geändert</source>
        <translation>Nome di contatto modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kontakt - Telefon wurde geändert</source>
        <translation>Contatto - telefono modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strasse wurde geändert</source>
        <translation>Via modificata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl wurde geändert</source>
        <translation>CAP modificato</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Anzeige für eBay Kleinanzeigen aktiviert</source>
        <translation>Annuncio attivato per eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für eBay Kleinanzeigen wurden geändert</source>
        <translation>Attributi per eBay Kleinanzeigen modificati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für eBay Kleinanzeigen wurde geändert</source>
        <translation>Categoria per eBay Kleinanzeigen modificata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige für Quoka aktiviert</source>
        <translation>Annuncio attivato per Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für Quoka wurden geändert</source>
        <translation>Attributi per Quoka modificati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für Quoka wurde geändert</source>
        <translation>Categoria per Quoka modificata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandoption für Quoka geändert</source>
        <translation>Opzione di spedizione per Quoka modificata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandoption für Quoka wurde geändert</source>
        <translation>Opzione di spedizione per Quoka modificata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige für markt.de aktiviert</source>
        <translation>Annuncio attivato per markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für markt.de wurden geändert</source>
        <translation>Attributi per markt.de modificati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für markt.de wurde geändert</source>
        <translation>Categoria per markt.de modificata</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 wurde geändert</source>
        <translation>%1 modificato</translation>
    </message>
    <message>
        <location filename="../../editor/PlatformRowStore.cpp" line="+59"/>
        <source>Anzeige für %1 wurde aktiviert</source>
        <translation>Annuncio attivato per %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute für %1 wurden geändert</source>
        <translation>Attributi per %1 modificati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie für %1 wurde geändert</source>
        <translation>Categoria per %1 modificata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Separater Titel für %1 wurde geändert</source>
        <translation>Titolo separato per %1 modificato</translation>
    </message>
    <message>
        <location filename="../../editor/EditorSql.cpp" line="+166"/>
        <location line="+14"/>
        <source>Der neue Preis ist zu groß</source>
        <translation>Il nuovo prezzo è troppo alto</translation>
    </message>
</context>
<context>
    <name>ApiFactory</name>
    <message>
        <location filename="../../platforms/ApiFactory.cpp" line="+118"/>
        <source>Für die Plattform &quot;%1&quot; gibt es keine Anbindung</source>
        <translation>Non esiste un collegamento per la piattaforma &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../platforms/ApiFactory.h" line="+49"/>
        <source>Die Anbindung für &quot;%1&quot; bietet diese Funktion nicht</source>
        <translation>Il collegamento per &quot;%1&quot; non offre questa funzione</translation>
    </message>
</context>
<context>
    <name>ApiRequest</name>
    <message>
        <location filename="../../platforms/ApiRequest.cpp" line="+103"/>
        <source>Die Antwort von %1 ist ungültig</source>
        <translation>La risposta di %1 non è valida</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 hat die Anfrage zu oft umgeleitet (mehr als %2 Mal)</source>
        <translation>%1 ha reindirizzato la richiesta troppe volte (più di %2 volte)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 hat auf eine unzulässige Adresse umgeleitet: %2</source>
        <translation>%1 ha reindirizzato a un indirizzo non consentito: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ungültige Adresse: %1</source>
        <translation>Indirizzo non valido: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Zeitüberschreitung: %1 hat nach %2 s nicht geantwortet</source>
        <translation>Timeout: %1 non ha risposto entro %2 s</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 hat mit dem Fehler HTTP %2 geantwortet (%3)</source>
        <translation>%1 ha risposto con l&apos;errore HTTP %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keine Verbindung zu %1: %2</source>
        <translation>Nessuna connessione a %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 hat die Anfrage umgeleitet (HTTP %2); Umleitungen werden nicht verfolgt</source>
        <translation>%1 ha reindirizzato la richiesta (HTTP %2); i reindirizzamenti non vengono seguiti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die komprimierte Antwort von %1 ist beschädigt</source>
        <translation>La risposta compressa di %1 è danneggiata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 hat keine gültige Antwort geschickt</source>
        <translation>%1 non ha inviato una risposta valida</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Die Adresse %1 ist nicht verschlüsselt (https); die Zugangsdaten werden nicht gesendet</source>
        <translation>L&apos;indirizzo %1 non è cifrato (https); le credenziali non vengono inviate</translation>
    </message>
</context>
<context>
    <name>Api_Ebay</name>
    <message>
        <location filename="../../platforms/ebay/Api_Ebay.cpp" line="+112"/>
        <source>eBay hat keinen Token geliefert</source>
        <translation>eBay non ha fornito alcun token</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Die Antwort von eBay konnte nicht gelesen werden</source>
        <translation>Impossibile leggere la risposta di eBay</translation>
    </message>
    <message>
        <location filename="../../platforms/ebay/Api_EbayListings.cpp" line="+91"/>
        <source>eBay hat die Anzahl der Seiten nicht gemeldet</source>
        <translation>eBay non ha comunicato il numero di pagine</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>eBay hat die Anfrage abgelehnt</source>
        <translation>eBay ha rifiutato la richiesta</translation>
    </message>
    <message>
        <location line="-166"/>
        <location line="+206"/>
        <location line="+26"/>
        <source>die Antwort ist unvollständig (%1)</source>
        <translation>la risposta è incompleta (%1)</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>eBay hat die Anfrage ohne Begründung abgelehnt</source>
        <translation>eBay ha rifiutato la richiesta senza indicare un motivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Antwort kam nicht von der eBay-Schnittstelle</source>
        <translation>la risposta non proviene dall&apos;interfaccia eBay</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>eBay-Seite %1 konnte nicht gelesen werden: %2</source>
        <translation>Impossibile leggere la pagina eBay %1: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+8"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: sein Preis ist in %2, nicht in Euro.</source>
        <translation>L&apos;inserzione eBay %1 non è stata importata: il suo prezzo è in %2, non in euro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: eBay nennt keinen lesbaren Preis.</source>
        <translation>L&apos;articolo eBay %1 non è stato importato: eBay non indica un prezzo leggibile.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der eBay-Artikel %1 wurde nicht eingelesen: der Rabatt ergibt keinen Preis über 0 € (%2 €).</source>
        <translation>L&apos;inserzione eBay %1 non è stata importata: lo sconto non lascia un prezzo superiore a 0 € (%2 €).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>eBay-Seite %1 ist unvollständig: %2</source>
        <translation>La pagina eBay %1 è incompleta: %2</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>eBay hat den Zustand des Angebots nicht gemeldet</source>
        <translation>eBay non ha comunicato lo stato dell&apos;inserzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay meldet den unbekannten Zustand %1</source>
        <translation>eBay comunica lo stato sconosciuto %1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Der eBay-Artikel %1 konnte nicht gelesen werden: %2</source>
        <translation>Impossibile leggere l&apos;inserzione eBay %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der eBay-Artikel %1 konnte nicht gelesen werden: die Antwort ist unvollständig (%2)</source>
        <translation>Impossibile leggere l&apos;inserzione eBay %1: la risposta è incompleta (%2)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Lese verkaufte eBay Artikel %1/%2</source>
        <translation>Lettura degli articoli eBay venduti %1/%2</translation>
    </message>
</context>
<context>
    <name>Api_Ebay_Kleinanzeigen</name>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_Kleinanzeigen.cpp" line="+187"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenCategories.cpp" line="+25"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenConversations.cpp" line="+23"/>
        <source>eBay Kleinanzeigen hat eine leere Antwort geschickt</source>
        <translation>eBay Kleinanzeigen ha inviato una risposta vuota</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Antwort von eBay Kleinanzeigen ist kein gültiges JSON-Objekt</source>
        <translation>La risposta di eBay Kleinanzeigen non è un oggetto JSON valido</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenAds.cpp" line="+60"/>
        <source>Die Statistik von eBay Kleinanzeigen konnte nicht gelesen werden</source>
        <translation>Impossibile leggere le statistiche di eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenCategories.cpp" line="-12"/>
        <source>eBay Kleinanzeigen hat keinen Kategorienbaum geschickt</source>
        <translation>eBay Kleinanzeigen non ha inviato l&apos;albero delle categorie</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenConversations.cpp" line="+10"/>
        <source>Die Antwort von eBay Kleinanzeigen enthält keine Unterhaltung</source>
        <translation>La risposta di eBay Kleinanzeigen non contiene alcuna conversazione</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>eBay Kleinanzeigen hat einen leeren Anhang geschickt</source>
        <translation>eBay Kleinanzeigen ha inviato un allegato vuoto</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPictures.cpp" line="+35"/>
        <source>Das Bild %1 existiert nicht</source>
        <translation>L&apos;immagine %1 non esiste</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPictures.cpp" line="-11"/>
        <source>Der Ordner für temporäre Bilder kann nicht angelegt werden</source>
        <translation>Impossibile creare la cartella per le immagini temporanee</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>eBay Kl.: %1</source>
        <translation>eBay Kl.: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thumbnailUrl not found in response</source>
        <translation>thumbnailUrl non trovato nella risposta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bildupload fehlgeschlagen: %1</source>
        <translation>Caricamento immagine non riuscito: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1</source>
        <translation>La risposta al caricamento dell&apos;immagine sembra errata, risposta: %1</translation>
    </message>
    <message>
        <location filename="../../platforms/ebaykl/Api_Ebay_KleinanzeigenPublishing.cpp" line="+62"/>
        <source>Du hast Dein Limit von 50 Anzeigen in 30 Tagen erreicht, jede weitere ist kostenpflichtig</source>
        <translation>Hai raggiunto il limite di 50 annunci in 30 giorni, ogni ulteriore annuncio è a pagamento</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Der Ordner der Anzeigenbilder kann nicht angelegt werden</source>
        <translation>Impossibile creare la cartella delle immagini dell&apos;annuncio</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Ad Container nicht gefunden</source>
        <translation>Ad Container non trovato</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ad Id konnte nicht ermittelt werden</source>
        <translation>Impossibile determinare l&apos;ID dell&apos;annuncio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Antwort beim Upload scheint fehlerhaft zu sein, reply: %1</source>
        <translation>La risposta al caricamento sembra errata, risposta: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Anmeldung des Kontos ist abgelaufen. Bearbeite das Konto in den Einstellungen und speichere es, damit es neu angemeldet wird (%1)</source>
        <translation>L&apos;accesso dell&apos;account è scaduto. Modifica l&apos;account nelle impostazioni e salvalo, così che acceda di nuovo (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Anzeige wurde auf eBay Kl. gelöscht und kann nicht aktualisiert werden</source>
        <translation>L&apos;annuncio è stato eliminato su eBay Kl. e non può essere aggiornato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeigentext zu lang, %1 Zeichen, 4000 erlaubt</source>
        <translation>Testo dell&apos;annuncio troppo lungo: %1 caratteri, ne sono ammessi 4000</translation>
    </message>
</context>
<context>
    <name>Api_Kalaydo</name>
    <message>
        <location filename="../../platforms/kalaydo/Api_Kalaydo.cpp" line="+60"/>
        <source>Die Zugangsdaten zu kalaydo konnten nicht geprüft werden</source>
        <translation>Impossibile verificare le credenziali di kalaydo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Zugangsdaten zu kalaydo konnten nicht geprüft wertden</source>
        <translation>Impossibile verificare le credenziali di kalaydo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>kalaydo hat die Zugangsdaten nicht bestätigt</source>
        <translation>kalaydo non ha confermato le credenziali</translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/MarktDeReplies.cpp" line="+25"/>
        <source>Aktion konnte nicht gesetzt werden, Antwort ungültig</source>
        <translation>Impossibile impostare l&apos;azione, risposta non valida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat die Anfrage ohne Begründung abgelehnt</source>
        <translation>Il servizio web ha rifiutato la richiesta senza motivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat kein Ergebnis für die Anzeige gemeldet</source>
        <translation>Il servizio web non ha indicato alcun risultato per l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Aktion wurde nicht ausgeführt (Status &quot;%1&quot;)</source>
        <translation>L&apos;azione non è stata eseguita (stato &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parserfehler</source>
        <translation>Errore di analisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation>Impossibile caricare l&apos;immagine %1</translation>
    </message>
</context>
<context>
    <name>Api_MarktDe</name>
    <message>
        <location filename="../../platforms/marktde/Api_MarktDe.cpp" line="+67"/>
        <source>Die Zugangsdaten zu markt.de konnten nicht geprüft werden</source>
        <translation>Impossibile verificare le credenziali di markt.de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zugangsdaten zu markt.de konnten nicht geprüft wertden</source>
        <translation>Impossibile verificare le credenziali di markt.de</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>markt.de hat die Zugangsdaten nicht bestätigt</source>
        <translation>markt.de non ha confermato le credenziali</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Die Nachrichten der Unterhaltung konnten nicht gelesen werden, Antwort ungültig</source>
        <translation>Impossibile leggere i messaggi della conversazione, risposta non valida</translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/Api_MarktDePublishing.cpp" line="+232"/>
        <source>Anzeige konnte nicht gesendet werden, Antwort ungültig</source>
        <translation>Impossibile inviare l&apos;annuncio, risposta non valida</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Keine Anzeigennummer gefunden</source>
        <translation>Nessun numero di annuncio trovato</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+29"/>
        <source>Bilder konnten nicht hochgeladen werden: %1</source>
        <translation>Impossibile caricare le immagini: %1</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Anzeige konnte nicht aktiviert werden</source>
        <translation>Impossibile attivare l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Anzeige konnte nicht aktiviert werden, Antwort ungültig</source>
        <translation>Impossibile attivare l&apos;annuncio, risposta non valida</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Bilder konnten nicht gesetzt werden, Antwort ungültig</source>
        <translation>Impossibile impostare le immagini, risposta non valida</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unbekannter Fehler beim setzen der Bilder</source>
        <translation>Errore sconosciuto durante l&apos;impostazione delle immagini</translation>
    </message>
    <message>
        <location filename="../../platforms/marktde/MarktDeReplies.cpp" line="-8"/>
        <source>Das Bild %1 kann nicht gelesen werden</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation>Impossibile caricare l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+140"/>
        <source>Parserfehler</source>
        <translation>Errore di analisi</translation>
    </message>
    <message>
        <location line="-144"/>
        <location line="+113"/>
        <source>Aktion konnte nicht gesetzt werden, Antwort ungültig</source>
        <translation>Impossibile impostare l&apos;azione, risposta non valida</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Der Webservice hat die Anfrage ohne Begründung abgelehnt</source>
        <translation>Il servizio web ha rifiutato la richiesta senza motivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Webservice hat kein Ergebnis für die Anzeige gemeldet</source>
        <translation>Il servizio web non ha indicato alcun risultato per l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Aktion wurde nicht ausgeführt (Status &quot;%1&quot;)</source>
        <translation>L&apos;azione non è stata eseguita (stato &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+9"/>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kategorien konnte nicht gelesen werden, Antwort ungültig</source>
        <translation>Impossibile leggere le categorie, risposta non valida</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Keine imageIds gefunden</source>
        <translation>Nessun imageIds trovato</translation>
    </message>
</context>
<context>
    <name>Api_Quoka</name>
    <message>
        <location filename="../../platforms/quoka/Api_Quoka.cpp" line="+97"/>
        <source>Die Adresse %1 ist nicht verschlüsselt (https); die Anfrage wird nicht gesendet</source>
        <translation>L&apos;indirizzo %1 non è cifrato (https); la richiesta non viene inviata</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Quoka hat die Anmeldung nicht bestätigt</source>
        <translation>Quoka non ha confermato l&apos;accesso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quoka hat keine Antwort geschickt</source>
        <translation>Quoka non ha inviato alcuna risposta</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaAds.cpp" line="+16"/>
        <source>Die Anzeigenliste von Quoka hat mehr als %1 Seiten; sie wurde nicht vollständig gelesen</source>
        <translation>L&apos;elenco annunci di Quoka ha più di %1 pagine; non è stato letto completamente</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Fehler beim lesen der Anzeigen Quoka</source>
        <translation>Errore durante la lettura degli annunci Quoka</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Anzeigenliste von Quoka ist unvollständig</source>
        <translation>L&apos;elenco annunci di Quoka è incompleto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="+278"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation>Impossibile leggere la risposta</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaInbox.cpp" line="+52"/>
        <location line="+47"/>
        <source>Die Nachrichten konnten nicht abgerufen werden</source>
        <translation>Impossibile recuperare i messaggi</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Die Antwort von Quoka enthält keine Nachrichtenliste</source>
        <translation>La risposta di Quoka non contiene l&apos;elenco dei messaggi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Einstiegspunkt Nachrichten nicht gefunden</source>
        <translation>Punto di accesso dei messaggi non trovato</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+170"/>
        <source>Konnte Nachrichteninhalt nicht lesen</source>
        <translation>Impossibile leggere il contenuto del messaggio</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+168"/>
        <source>Einstiegspunkt Nachrichtentexte nicht gefunden</source>
        <translation>Punto di accesso dei testi dei messaggi non trovato</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>getBigImageUrlFromAttachment error %1</source>
        <translation>Errore getBigImageUrlFromAttachment %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+56"/>
        <location filename="../../platforms/quoka/Api_QuokaMail.cpp" line="+54"/>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="-5"/>
        <source>keine JSON-Antwort</source>
        <translation>nessuna risposta JSON</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Das Bild %1 konnte nicht gelesen werden</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden, Netzwerkfehler: %2</source>
        <translation>Impossibile caricare l&apos;immagine %1, errore di rete: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1</source>
        <translation>La risposta al caricamento dell&apos;immagine sembra errata, risposta: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Konnte den Einstiegspunkt für den Bildupload nicht finden</source>
        <translation>Impossibile trovare il punto di accesso per il caricamento delle immagini</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Quoka hat für das Bild %1 keinen Speicherort genannt</source>
        <translation>Quoka non ha indicato dove è stata salvata l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Nachrichten konnten nicht gesendet werden</source>
        <translation>Impossibile inviare i messaggi</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quoka hat die Nachricht nicht angenommen</source>
        <translation>Quoka non ha accettato il messaggio</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Nachricht konnte nicht gelöscht werden: %1</source>
        <translation>Impossibile eliminare il messaggio: %1</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/Api_QuokaMail.cpp" line="-18"/>
        <source>Die Nachricht konnte nicht gesendet werden: %1</source>
        <translation>Impossibile inviare il messaggio: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>GetCategoryMatches error %1</source>
        <translation>Errore GetCategoryMatches %1</translation>
    </message>
    <message>
        <location filename="../../platforms/quoka/QuokaReplies.cpp" line="-211"/>
        <source>Keine Informationen zum Token vorhanden</source>
        <translation>Nessuna informazione sul token disponibile</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Antwort auf SetSecurity scheint fehlerhaft zu sein</source>
        <translation>La risposta a SetSecurity sembra errata</translation>
    </message>
</context>
<context>
    <name>Api_Shpock</name>
    <message>
        <location filename="../../platforms/shpock/Api_Shpock.cpp" line="+140"/>
        <source>Keine Antwort von shpock beim Anmelden</source>
        <translation>Nessuna risposta da shpock durante l&apos;accesso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Zugangsdaten sind ungültig</source>
        <translation>Le credenziali non sono valide</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockAds.cpp" line="+104"/>
        <location filename="../../platforms/shpock/Api_ShpockConversations.cpp" line="+122"/>
        <location line="+24"/>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="+126"/>
        <location line="+169"/>
        <source>Die Anmeldung bei shpock ist fehlgeschlagen</source>
        <translation>Accesso a shpock non riuscito</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Abfragedefinitionen für shpock sind nicht vorhanden</source>
        <translation>Le definizioni delle richieste per shpock non sono presenti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Artikelliste von shpock hat mehr als %1 Seiten und wurde abgebrochen</source>
        <translation>L&apos;elenco articoli di shpock ha più di %1 pagine ed è stato interrotto</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+9"/>
        <source>Die Antwort beim Artikel abrufen scheint fehlerhaft zu sein, reply: %1</source>
        <translation>La risposta al recupero degli articoli sembra errata, risposta: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Artikelliste von shpock ist unvollständig, sie hat sich beim Lesen geändert oder eine Seite fehlt</source>
        <translation>L&apos;elenco degli articoli di shpock è incompleto: è cambiato durante la lettura oppure manca una pagina</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockConversations.cpp" line="-89"/>
        <source>Die Unterhaltung kann ohne Datenbank nicht gelesen werden</source>
        <translation>La conversazione non può essere letta senza database</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Unterhaltung wurde nicht gefunden</source>
        <translation>Conversazione non trovata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die gespeicherte Unterhaltung ist beschädigt</source>
        <translation>La conversazione salvata è danneggiata</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keine gültige Antwort von shpock</source>
        <translation>Nessuna risposta valida da shpock</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>shpock hat die Aktion abgelehnt</source>
        <translation>shpock ha rifiutato l&apos;azione</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannter Fehler, bitte Kalvento Support benachrichtigen</source>
        <translation>Errore sconosciuto, avvisa l&apos;assistenza Kalvento</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Es fehlt die interne Id</source>
        <translation>Manca l&apos;ID interno</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Der Betrag des Angebots ist ungültig</source>
        <translation>L&apos;importo dell&apos;offerta non è valido</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockLocation.cpp" line="+27"/>
        <source>Keinen Ort zur angegebenen Adresse gefunden</source>
        <translation>Nessuna località trovata per l&apos;indirizzo indicato</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="-107"/>
        <source>Adresse nicht gefunden, bitte Kontoeinstellungen prüfen</source>
        <translation>Indirizzo non trovato, controlla le impostazioni dell&apos;account</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Postleitzahl bzw. die Adresse konnte nicht aufgelöst werden</source>
        <translation>Impossibile risolvere il CAP o l&apos;indirizzo</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockPictures.cpp" line="+87"/>
        <source>Das Bild(%1) %2 konnte nicht gelesen werden</source>
        <translation>Impossibile leggere l&apos;immagine (%1) %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Bild(%1) %2 konnte nicht geladen werden: %3</source>
        <translation>Impossibile caricare l&apos;immagine (%1) %2: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Netzwerkfehler - %1: %2</source>
        <translation>Errore di rete - %1: %2</translation>
    </message>
    <message>
        <location filename="../../platforms/shpock/Api_ShpockPublishing.cpp" line="-53"/>
        <source>Die Inseratsinformationen konnten nicht geladen werden, versuche es später noch mal</source>
        <translation>Impossibile caricare le informazioni dell&apos;inserzione, riprova più tardi</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Hinterlege Deine Adresse in den Kontoeinstellungen</source>
        <translation>Inserisci il tuo indirizzo nelle impostazioni dell&apos;account</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Ein uns unbekannter Fehler ist aufgetreten. Bitte den Support kontaktieren</source>
        <translation>Si è verificato un errore sconosciuto. Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keine gültige Antwort von shpock beim Einstellen</source>
        <translation>Nessuna risposta valida da shpock durante la pubblicazione</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <source>shpock hat das Inserat abgelehnt</source>
        <translation>shpock ha rifiutato l&apos;inserzione</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <source>Unbekannter Fehler! Frag mal den Support :)</source>
        <translation>Errore sconosciuto! Chiedi all&apos;assistenza :)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keine Antwort von shpock beim Beenden</source>
        <translation>Nessuna risposta da shpock durante la chiusura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anzeige konnte auf shpock nicht beendet werden</source>
        <translation>Impossibile terminare l&apos;annuncio su shpock</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unbekannter Fehler beim beenden auf shpock</source>
        <translation>Errore sconosciuto durante la chiusura su shpock</translation>
    </message>
</context>
<context>
    <name>Api_Willhaben</name>
    <message>
        <location filename="../../platforms/willhaben/Api_Willhaben.cpp" line="+116"/>
        <location filename="../../platforms/willhaben/Api_WillhabenEditing.cpp" line="+150"/>
        <location line="+13"/>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Sitzung bei willhaben ist abgelaufen. Bitte in den Kontoeinstellungen erneut einloggen.</source>
        <translation>La sessione su willhaben è scaduta. Accedi di nuovo nelle impostazioni dell&apos;account.</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Login nicht möglich: %1</source>
        <translation>Accesso non possibile: %1</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenAdList.cpp" line="+91"/>
        <source>Die Anmeldung bei willhaben ist fehlgeschlagen</source>
        <translation>Accesso a willhaben non riuscito</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+88"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation>Impossibile leggere la risposta</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Die Anzeigenliste von willhaben ist unvollständig, sie hat sich beim Lesen geändert oder eine Seite fehlt</source>
        <translation>L&apos;elenco degli annunci di willhaben è incompleto: è cambiato durante la lettura oppure manca una pagina</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das willhaben-Konto hat mehr als %1 Anzeigen; die Liste wurde nach %2 Seiten abgebrochen und nicht übernommen</source>
        <translation>L&apos;account willhaben ha più di %1 annunci; l&apos;elenco è stato interrotto dopo %2 pagine e non è stato acquisito</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenMessaging.cpp" line="+75"/>
        <source>Anhänge werden derzeit noch nicht unterstützt</source>
        <translation>Gli allegati non sono ancora supportati</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Nachricht kann im Moment nicht gesendet werden</source>
        <translation>Al momento non è possibile inviare il messaggio</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Unterhaltung konnte bei willhaben nicht gelöscht werden (%1)</source>
        <translation>Impossibile eliminare la conversazione su willhaben (%1)</translation>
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
        <translation>Impossibile inviare il messaggio</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Du musst eine Nachricht manuell über willhaben senden und die Bedingungen akzeptieren</source>
        <translation>Devi inviare un messaggio manualmente tramite willhaben e accettare le condizioni</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPictures.cpp" line="+37"/>
        <source>Das Bild %1 konnte nicht hochgeladen werden</source>
        <translation>Impossibile caricare l&apos;immagine %1</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenPublishing.cpp" line="+69"/>
        <source>Beim übermitteln der Grunddaten ist ein Fehler aufgetreten</source>
        <translation>Si è verificato un errore durante l&apos;invio dei dati di base</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>willhaben scheint Änderungen vorgenommen zu haben, bitte Kalvento Support kontaktieren und prüfen lassen</source>
        <translation>Sembra che willhaben abbia apportato delle modifiche, contatta l&apos;assistenza Kalvento per una verifica</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Habe keine AdId erhalten</source>
        <translation>Nessun AdId ricevuto</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unbekannter Fehler beim inserieren</source>
        <translation>Errore sconosciuto durante la pubblicazione</translation>
    </message>
    <message>
        <location filename="../../platforms/willhaben/Api_WillhabenStates.cpp" line="-11"/>
        <source>Die Anzeige hat keine willhaben-ID</source>
        <translation>L&apos;annuncio non ha un ID willhaben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>willhaben hat die Änderung der Anzeige %1 nicht bestätigt: %2</source>
        <translation>willhaben non ha confermato la modifica dell&apos;annuncio %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Antwort von willhaben auf das Löschen der Anzeige %1 ist nicht lesbar</source>
        <translation>La risposta di willhaben all&apos;eliminazione dell&apos;annuncio %1 non è leggibile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>willhaben hat die Anzeige %1 nicht gelöscht</source>
        <translation>willhaben non ha eliminato l&apos;annuncio %1</translation>
    </message>
</context>
<context>
    <name>AttachmentFiles</name>
    <message>
        <location filename="../../common/AttachmentFiles.cpp" line="+40"/>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>BackupArchiveReader</name>
    <message>
        <location filename="../../tools/BackupArchiveReader.cpp" line="+43"/>
        <location line="+6"/>
        <source>Ein Eintrag endet mitten in seinem Pfad</source>
        <translation>Una voce termina a metà del suo percorso</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Die Länge eines Pfads ist ungültig</source>
        <translation>La lunghezza di un percorso non è valida</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ein Eintrag endet vor seinem Inhalt</source>
        <translation>Una voce termina prima del suo contenuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Länge eines Inhalts reicht über das Ende der Sicherung hinaus</source>
        <translation>La lunghezza di un contenuto va oltre la fine del backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+40"/>
        <location line="+51"/>
        <source>Ein Eintrag endet mitten in seinem Inhalt</source>
        <translation>Una voce termina a metà del suo contenuto</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Ein Inhalt hat keine Daten</source>
        <translation>Un contenuto non ha dati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die angegebene Größe eines Inhalts ist zu groß</source>
        <translation>La dimensione indicata di un contenuto è troppo grande</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+70"/>
        <source>Kein Eintrag gelesen</source>
        <translation>Nessuna voce letta</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Der Entpacker (zlib) konnte nicht gestartet werden</source>
        <translation>Impossibile avviare il decompressore (zlib)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+19"/>
        <source>Ein Inhalt lässt sich nicht entpacken</source>
        <translation>Non è possibile decomprimere un contenuto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ein Inhalt ist größer als angegeben</source>
        <translation>Un contenuto è più grande di quanto indicato</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hinter einem gepackten Inhalt stehen weitere Bytes</source>
        <translation>Dopo un contenuto compresso ci sono altri byte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ein Inhalt ist kleiner als angegeben</source>
        <translation>Un contenuto è più piccolo di quanto indicato</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Die Sicherung lässt sich nicht lesen</source>
        <translation>Non è possibile leggere il backup</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Abschlussvermerk passt nicht zur Sicherung</source>
        <translation>La nota di chiusura non corrisponde al backup</translation>
    </message>
</context>
<context>
    <name>BackupArchiveWriter</name>
    <message>
        <location filename="../../tools/BackupArchiveWriter.cpp" line="+81"/>
        <source>Der Packer (zlib) konnte nicht gestartet werden</source>
        <translation>Impossibile avviare il compressore (zlib)</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+33"/>
        <source>Die Datei ist zu groß für die Sicherung</source>
        <translation>Il file è troppo grande per il backup</translation>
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
        <translation>Avvisami delle nuove versioni beta</translation>
    </message>
    <message>
        <location filename="../../tools/BetaDialog.cpp" line="+42"/>
        <source>Suche nach Informationen zur Beta...</source>
        <translation>Cerco informazioni sulla beta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updateinformationen</source>
        <translation>Informazioni sull&apos;aggiornamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitte warte einen Moment, ich lade die letzten Änderungen und prüfe Deine Version...</source>
        <translation>Attendi un momento, carico le ultime modifiche e controllo la tua versione...</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Heute, %1</source>
        <translation>Oggi, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gestern, %1</source>
        <translation>Ieri, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorgestern, %1</source>
        <translation>L&apos;altro ieri, %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Die neueste Beta konnte nicht abgefragt werden. %1</source>
        <translation>Non è stato possibile verificare la beta più recente. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installiert:</source>
        <translation>Installata:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein %1 ist bereits die aktuelle Beta</source>
        <translation>Il tuo %1 è già la beta attuale</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Erneut installieren</source>
        <translation>Installa di nuovo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installieren</source>
        <translation>Installa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Größe der Beta wird abgefragt...</source>
        <translation>Richiesta della dimensione della beta...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>die Adresse des Installers ist keine sichere Adresse (https).</source>
        <translation>l&apos;indirizzo del programma di installazione non è un indirizzo sicuro (https).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>der Installer kam gepackt an (%1) statt wie angefragt ungepackt.</source>
        <translation>il programma di installazione è arrivato compresso (%1) invece che non compresso come richiesto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>der Installer ist größer als angekündigt (mehr als %1 Byte).</source>
        <translation>il programma di installazione è più grande di quanto annunciato (più di %1 byte).</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+48"/>
        <source>der Downloadserver hat die Anfrage abgelehnt (HTTP %1).</source>
        <translation>il server di download ha rifiutato la richiesta (HTTP %1).</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>der Installer kam unvollständig an (%1 von %2 Byte).</source>
        <translation>il programma di installazione è arrivato incompleto (%1 di %2 byte).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>der Installer konnte nicht gespeichert werden (%1).</source>
        <translation>non è stato possibile salvare il programma di installazione (%1).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>der Downloadserver hat die Verbindung abgelehnt.</source>
        <translation>il server di download ha rifiutato la connessione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>der Downloadserver wurde nicht gefunden (keine Internetverbindung?).</source>
        <translation>il server di download non è stato trovato (nessuna connessione a Internet?).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>der Downloadserver antwortet nicht (Zeitüberschreitung).</source>
        <translation>il server di download non risponde (timeout).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>die Verbindung zum Downloadserver ist abgebrochen.</source>
        <translation>la connessione al server di download si è interrotta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Verbindung zum Downloadserver ist gescheitert (%1).</source>
        <translation>la connessione al server di download non è riuscita (%1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Beta konnte nicht heruntergeladen werden: %1</source>
        <translation>Non è stato possibile scaricare la beta: %1</translation>
    </message>
</context>
<context>
    <name>BlockList</name>
    <message>
        <location filename="../../messages/BlockList.ui" line="+7"/>
        <source>Blockierte Nutzer</source>
        <translation>Utenti bloccati</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Blockiert</source>
        <translation>Bloccati</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die nachfolgenden Nutzer wurden blockiert, neue Nachrichten werden nicht gemeldet.</source>
        <translation>I seguenti utenti sono stati bloccati, i nuovi messaggi non vengono segnalati.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Per Rechtsklick kannst Du einzelne Blockierungen aufheben</source>
        <translation>Con il tasto destro puoi rimuovere singoli blocchi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spamfilter</source>
        <translation>Filtro spam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lege pro Zeile Inhalte fest, bei denen Nachrichten als Spam markiert werden sollen.</source>
        <translation>Inserisci per riga i contenuti per cui i messaggi devono essere segnati come spam.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Groß- und Kleinschreibung wird nicht beachtet, möglichst keine einzelnen Wörter nutzen</source>
        <translation>Maiuscole e minuscole non contano, se possibile non usare singole parole</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Blockade aufheben</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <location filename="../../messages/BlockList.cpp" line="+24"/>
        <source>Blockiert am</source>
        <translation>Bloccato il</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzername</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzer ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plattform</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Blockade von %1 aufheben</source>
        <translation>Rimuovi il blocco di %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wenn Du die Blockade von %1 aufhebst, kann der Nutzer Dir wieder Nachrichten schicken. Die Blockade wird nur im Programm aufgehoben, fortfahren?</source>
        <translation>Se rimuovi il blocco di %1, l&apos;utente potrà di nuovo inviarti messaggi. Il blocco viene rimosso solo nel programma, continuare?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Blockade der markierten Nutzer aufheben</source>
        <translation>Rimuovi il blocco degli utenti selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wenn Du die Blockade aufhebst, können die Nutzer Dir wieder Nachrichten schicken. Die Blockade wird nur im Programm aufgehoben, fortfahren?</source>
        <translation>Se rimuovi il blocco, gli utenti potranno di nuovo inviarti messaggi. Il blocco viene rimosso solo nel programma, continuare?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Blockade konnte nicht aufgehoben werden: %1
%2</source>
        <translation>Non è stato possibile rimuovere il blocco: %1
%2</translation>
    </message>
</context>
<context>
    <name>BrowserAction</name>
    <message>
        <location filename="../../adops/BrowserAction.cpp" line="+52"/>
        <source>Kann ich leider nicht im Browser öffnen</source>
        <translation>Purtroppo non posso aprirlo nel browser</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Zwischenablage</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Links zur markierten Anzeige wurde in die Zwischenablage kopiert</source>
        <translation>Il link dell&apos;annuncio selezionato è stato copiato negli appunti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Links der markierten Anzeigen wurden in die Zwischenablage kopiert</source>
        <translation>I link degli annunci selezionati sono stati copiati negli appunti</translation>
    </message>
</context>
<context>
    <name>BrowserLogin</name>
    <message>
        <location filename="../../accounts/BrowserLogin.cpp" line="+39"/>
        <source>Der Browser für die Anmeldung konnte nicht geladen werden: %1</source>
        <translation>Non è stato possibile caricare il browser per l&apos;accesso: %1</translation>
    </message>
</context>
<context>
    <name>BrowserOpener</name>
    <message>
        <location filename="../../common/BrowserOpener.cpp" line="+60"/>
        <source>Die Adresse &quot;%1&quot; ist kein gültiger Web-Link und wird nicht geöffnet.</source>
        <translation>L&apos;indirizzo &quot;%1&quot; non è un link web valido e non verrà aperto.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <location filename="../../categories/Categories.ui" line="+14"/>
        <source>Kategorienauswahl</source>
        <translation>Selezione categoria</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lade...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <location filename="../../categories/AdapterCategorySource.cpp" line="+52"/>
        <source>Für die Plattform &quot;%1&quot; gibt es keine Anbindung</source>
        <translation>Non esiste un collegamento per la piattaforma &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../categories/Categories.cpp" line="+54"/>
        <source>Kategorienvorschläge</source>
        <translation>Categorie suggerite</translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesAttributes.cpp" line="+101"/>
        <source>Die Merkmale der Kategorie werden gelesen...</source>
        <translation>Lettura delle caratteristiche della categoria...</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Attribute für die Kategorie %1</source>
        <translation>Attributi per la categoria %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Datumsformat nicht erkannt: </source>
        <translation>Formato data non riconosciuto: </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+59"/>
        <location line="+122"/>
        <location line="+128"/>
        <source>Bitte wählen</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>&lt;b&gt;Kontakt Name (nicht sichtbar) *&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome di contatto (non visibile) *&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Kontakt Adresse (nicht sichtbar) *&lt;/b&gt;</source>
        <translation>&lt;b&gt;Indirizzo di contatto (non visibile) *&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Format 01.01.2020</source>
        <translation>Formato 01.01.2020</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format 01.01.2020 14:30</source>
        <translation>Formato 01.01.2020 14:30</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>keine Angabe</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Gesundheit *&lt;/b&gt;</source>
        <translation>&lt;b&gt;Salute *&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mind. Pflichtimpfungen</source>
        <translation>Almeno le vaccinazioni obbligatorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entwurmt</source>
        <translation>Sverminato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tierarztcheck</source>
        <translation>Controllo veterinario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kastriert</source>
        <translation>Castrato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gechipt</source>
        <translation>Microchip</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Der Server antwortete mit dem Status %1.</source>
        <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Der Server hat nicht oder nicht lesbar geantwortet.</source>
        <translation>Il server non ha risposto o la sua risposta non era leggibile.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Attribute konnten nicht geholt werden: %1</source>
        <translation>Non è stato possibile recuperare gli attributi: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Attribute von %1 konnten nicht geholt werden.

Grund: %2</source>
        <translation>Non è stato possibile recuperare gli attributi di %1.

Motivo: %2</translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesCrawlers.cpp" line="+72"/>
        <source>Kategorien konnten nicht vollständig gelesen werden</source>
        <translation>Non è stato possibile leggere tutte le categorie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Kategorien von %1 werden gelesen...</source>
        <translation>Lettura delle categorie di %1...</translation>
    </message>
    <message>
        <location filename="../../categories/CategoriesTree.cpp" line="+185"/>
        <source>Die Kategorien für %1 konnten nicht geladen werden</source>
        <translation>Non è stato possibile caricare le categorie per %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Keine Kategorien verfügbar...</source>
        <translation>Nessuna categoria disponibile...</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Kein aktives Konto gefunden</source>
        <translation>Nessun account attivo trovato</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+34"/>
        <source>Lade Kategorien...</source>
        <translation>Caricamento categorie...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Die Konten konnten nicht gelesen werden.</source>
        <translation>Non è stato possibile leggere gli account.</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Die Kategorien für %1 sind beschädigt: %2</source>
        <translation>Le categorie per %1 sono danneggiate: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+45"/>
        <source>Wähle eine Kategorie...</source>
        <translation>Scegli una categoria...</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>-- Keine Änderung vornehmen --</source>
        <translation>-- Non modificare --</translation>
    </message>
    <message>
        <location filename="../../categories/CategoryFileStore.cpp" line="+87"/>
        <source>Die Kategoriedatei konnte nicht heruntergeladen werden.</source>
        <translation>Non è stato possibile scaricare il file delle categorie.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Kategoriedatei %1 konnte nicht geschrieben werden.</source>
        <translation>Non è stato possibile scrivere il file delle categorie %1.</translation>
    </message>
    <message>
        <location filename="../../categories/CategoryTreeText.cpp" line="+14"/>
        <source>Die Kategoriedatei ist unvollständig oder kein JSON (%1).</source>
        <translation>Il file delle categorie è incompleto o non è JSON (%1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Kategoriedatei hat nicht das erwartete Format.</source>
        <translation>Il file delle categorie non ha il formato previsto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Kategoriedatei enthält keine Kategorien.</source>
        <translation>Il file delle categorie non contiene categorie.</translation>
    </message>
    <message>
        <location filename="../../categories/AttributeForm.cpp" line="+84"/>
        <source>Die Zeichen &quot;|&quot; und &quot;=&quot; sind in Attributwerten nicht erlaubt.</source>
        <translation>I caratteri &quot;|&quot; e &quot;=&quot; non sono ammessi nei valori degli attributi.</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Du hast weder Abholung noch Versand aktiviert, eine von beiden muss gewählt werden</source>
        <translation>Non hai attivato né il ritiro né la spedizione; bisogna sceglierne uno</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <location filename="../../adops/ClipboardAction.cpp" line="+100"/>
        <source>wurde aus Datensatz ID %1 dupliziert</source>
        <translation>è stato duplicato dal record ID %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Füge Datensätze aus Zwischenablage ein...</source>
        <translation>Inserimento record dagli appunti...</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Abgebrochen: %1 von %2 Anzeigen wurden eingefügt, die übrigen sind unverändert.</source>
        <translation>Annullato: %1 di %2 annunci sono stati incollati, gli altri sono invariati.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eine ausgeschnittene Anzeige liegt nicht mehr in dem Ordner, aus dem sie ausgeschnitten wurde, oder ist inzwischen online. Sie wurde deshalb nur kopiert und bleibt erhalten.</source>
        <translation>Un annuncio tagliato non si trova più nella cartella da cui è stato tagliato, oppure nel frattempo è online. Per questo è stato solo copiato e l&apos;originale viene conservato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ausgeschnittene Anzeigen liegen nicht mehr in dem Ordner, aus dem sie ausgeschnitten wurden, oder sind inzwischen online. Sie wurden deshalb nur kopiert und bleiben erhalten.</source>
        <translation>%1 annunci tagliati non si trovano più nella cartella da cui sono stati tagliati, oppure nel frattempo sono online. Per questo sono stati solo copiati e gli originali vengono conservati.</translation>
    </message>
</context>
<context>
    <name>Community</name>
    <message>
        <location filename="../../community/Community.cpp" line="+100"/>
        <source>Account kann nicht geprüft werden, der Service scheint ein Problem zu haben</source>
        <translation>Impossibile verificare l&apos;account, il servizio sembra avere un problema</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Chat ist nicht erreichbar: der Dienst antwortet nicht. Kalvento versucht es später erneut.</source>
        <translation>La chat non è raggiungibile: il servizio non risponde. Kalvento riprova più tardi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anmeldung am Chat wurde abgelehnt: %1</source>
        <translation>La chat ha rifiutato l&apos;accesso: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Chat-Server ist nicht erreichbar: seine Adresse ist ungültig.</source>
        <translation>Il server della chat non è raggiungibile: il suo indirizzo non è valido.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Die Verbindung zum Chat-Server wurde unterbrochen. Kalvento verbindet sich später erneut.</source>
        <translation>La connessione al server della chat si è interrotta. Kalvento si ricollega più tardi.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chat nicht erreichbar</source>
        <translation>Chat non raggiungibile</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Privatchat</source>
        <translation>Chat privata</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Der Chat-Server ist nicht erreichbar. Kalvento versucht es später erneut.</source>
        <translation>Il server della chat non è raggiungibile. Kalvento riprova più tardi.</translation>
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
        <translation>%1 utenti online ora</translation>
    </message>
</context>
<context>
    <name>CommunityWidget</name>
    <message>
        <location filename="../../community/CommunityWidget.ui" line="+59"/>
        <location filename="../../community/CommunityWidget.cpp" line="+229"/>
        <source>Nachrichten nicht erreichbar</source>
        <translation>Messaggi non raggiungibili</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erneut versuchen</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nachricht verfassen...</source>
        <translation>Messaggio...</translation>
    </message>
    <message>
        <location filename="../../community/CommunityWidget.cpp" line="-143"/>
        <source>Privatchat, schreib was...</source>
        <translation>Chat privata, scrivi qualcosa...</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Nachrichten werden erneut geladen...</source>
        <translation>Nuovo caricamento dei messaggi...</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Chat mit %1</source>
        <translation>Chat con %1</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Bevor Du Nachrichten schreibst, klicke auf Einstellungen und wechsle auf den Tab Community. Gib Dir einen richtigen Nicknamen und wähle ggf. ein Profilbild aus</source>
        <translation>Prima di scrivere messaggi, clicca su Impostazioni e passa alla scheda Community. Scegli un vero nickname ed eventualmente un&apos;immagine del profilo</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Die Nachricht konnte nicht gesendet werden, probiere es später noch einmal</source>
        <translation>Impossibile inviare il messaggio, riprova più tardi</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../../widgets/ConfirmDialog.ui" line="+20"/>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Löschen bestätigen</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sollen die ausgewählten Anzeigen wirklich beendet werden? Diese Aktion kann nicht rückgängig gemacht werden!</source>
        <translation>Vuoi davvero terminare gli annunci selezionati? L&apos;operazione non può essere annullata!</translation>
    </message>
    <message>
        <location filename="../../widgets/ConfirmDialog.cpp" line="+52"/>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fehlerhinweis</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>ConversationAdRunner</name>
    <message>
        <location filename="../../adops/ConversationAdRunner.cpp" line="+39"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation>Non è stato possibile trovare l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Der Verkauf wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ sich nicht anlegen (%1).</source>
        <translation>La vendita non è stata registrata: non è stato possibile creare la copia dell&apos;annuncio per la cartella vendite (%1).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Glückwunsch! Die Anzeige liegt nun im Ordner &quot;Auf Zahlung warten&quot;</source>
        <translation>Congratulazioni! L&apos;annuncio si trova ora nella cartella &quot;Auf Zahlung warten&quot;</translation>
    </message>
</context>
<context>
    <name>ConversationPause</name>
    <message>
        <location filename="../../adops/ConversationPause.cpp" line="+55"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;account dell&apos;annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden: %2</source>
        <translation>Non è stato possibile mettere in pausa l&apos;annuncio su %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden: %2</source>
        <translation>Non è stato possibile riprendere l&apos;annuncio su %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>L&apos;annuncio è stato messo in pausa su %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>L&apos;annuncio è stato ripreso su %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>wurde auf %1 manuell pausiert</source>
        <translation>è stato messo in pausa manualmente su %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wurde auf %1 manuell fortgesetzt</source>
        <translation>è stato ripreso manualmente su %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Der neue Stand der Anzeige konnte nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare il nuovo stato dell&apos;annuncio: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Anzeige wurde auf %1 pausiert.</source>
        <translation>L&apos;annuncio è stato messo in pausa su %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt.</source>
        <translation>L&apos;annuncio è stato ripreso su %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Anzeige ist auf keiner Plattform pausiert oder aktiv; es wurde nichts fortgesetzt.</source>
        <translation>L&apos;annuncio non è in pausa né attivo su alcuna piattaforma; non è stato ripreso nulla.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige ist auf %1 bereits pausiert.</source>
        <translation>L&apos;annuncio è già in pausa su %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige ist auf %1 bereits aktiv.</source>
        <translation>L&apos;annuncio è già attivo su %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf %1 lassen sich Anzeigen nicht pausieren; die Anzeige bleibt dort online.</source>
        <translation>Su %1 gli annunci non si possono mettere in pausa; l&apos;annuncio resta online lì.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf %1 lassen sich Anzeigen nicht fortsetzen; dort ändert sich nichts.</source>
        <translation>Su %1 gli annunci non si possono riprendere; lì non cambia nulla.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anzeige ist weder aktiv noch pausiert; es wurde nichts geändert.</source>
        <translation>L&apos;annuncio non è né attivo né in pausa; non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>ConversationPlatform</name>
    <message>
        <location filename="../../messages/ConversationPlatform.cpp" line="+172"/>
        <source>Die Plattform hat die Aktion nicht ausgeführt</source>
        <translation>La piattaforma non ha eseguito l&apos;azione</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ausgang unbekannt, das Warten wurde abgebrochen</source>
        <translation>Esito sconosciuto, l&apos;attesa è stata annullata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Konversation wird auf der Plattform entfernt...</source>
        <translation>Rimozione della conversazione sulla piattaforma...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Konversation wird auf der Plattform blockiert...</source>
        <translation>Blocco della conversazione sulla piattaforma...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das Warten wurde abgebrochen. Ob die Plattform diese Konversationen schon geändert hat, ist offen; hier blieben sie unverändert, der nächste Abruf der Nachrichten zeigt es. Bitte wiederhole die Aktion nicht ungeprüft:
%1</source>
        <translation>L&apos;attesa è stata annullata. Non è noto se la piattaforma abbia già modificato queste conversazioni; qui sono rimaste invariate, il prossimo recupero dei messaggi lo mostrerà. Non ripetere l&apos;azione senza verificare:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nicht bearbeitet wurden:
%1</source>
        <translation>Non elaborate:
%1</translation>
    </message>
</context>
<context>
    <name>ConversationPopUp</name>
    <message>
        <location filename="../../messages/ConversationPopUp.cpp" line="+193"/>
        <source>Konversation mit %1</source>
        <translation>Conversazione con %1</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Bitte eine Nachricht eingeben, so ganz ohne wird das nichts</source>
        <translation>Inserisci un messaggio, senza non funziona</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Antwort konnte nicht gesendet werden: %1</source>
        <translation>Non è stato possibile inviare la risposta: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation>Non è stato possibile inviare il messaggio</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden</source>
        <translation>%1 non è un&apos;immagine; altri formati non possono essere inviati come allegato</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Da steht ja gar nichts drin :)</source>
        <translation>Non c&apos;è scritto niente :)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Notiz konnte nicht gespeichert werden</source>
        <translation>Non è stato possibile salvare la nota</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die Konversation ist nicht vorhanden</source>
        <translation>La conversazione non esiste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Blockieren bestätigen</source>
        <translation>Conferma il blocco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?</source>
        <translation>Questa azione non può essere annullata, sei sicuro?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nutzer melden</source>
        <translation>Segnala utente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?</source>
        <translation>Vuoi anche segnalare questo utente alla piattaforma?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nachricht blockieren</source>
        <translation>Blocca messaggio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?</source>
        <translation>Il messaggio non può essere bloccato (%1), lo archivio comunque qui?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bestätigung</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die Konversation ist damit nicht wieder herstellbar, bist Du sicher?</source>
        <translation>Eliminare definitivamente significa sia in Kalvento sia sulla piattaforma. La conversazione non potrà essere ripristinata, sei sicuro?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Konversation konnte auf der Plattform nicht gelöscht werden, sie wird nur hier gelöscht: %1</source>
        <translation>Non è stato possibile eliminare la conversazione sulla piattaforma; viene eliminata solo qui: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+15"/>
        <source>Die aktive Nachricht wurde gelöscht</source>
        <translation>Il messaggio attivo è stato eliminato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Konto dieser Konversation ist nicht mehr vorhanden, das Angebot kann nicht gesendet werden</source>
        <translation>L&apos;account di questa conversazione non esiste più; l&apos;offerta non può essere inviata</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Warte auf Shpock...</source>
        <translation>In attesa di Shpock...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Angebot gesendet</source>
        <translation>Offerta inviata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dein Angebot wurde gesendet, abwarten...</source>
        <translation>La tua offerta è stata inviata, attendi...</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Nachrichten PopUp konnte aufgrund eines Fehlers nicht geöffnet werden</source>
        <translation>Non è stato possibile aprire la finestra del messaggio a causa di un errore</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationPopUp.ui" line="+6"/>
        <location filename="../../messages/ConversationPopUp.cpp" line="-285"/>
        <location line="+241"/>
        <source>Konversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Exzellent</source>
        <translation>Eccellente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geht so</source>
        <translation>Così così</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schlecht</source>
        <translation>Scarso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ausgewählte Anhänge löschen</source>
        <translation>Rimuovi gli allegati selezionati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anhang</source>
        <translation>Allegato</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Als Notiz</source>
        <translation>Come nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blockieren</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absenden</source>
        <translation>Invia</translation>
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
        <translation>Metti in pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden / Verkauft</source>
        <translation>Termina / Venduto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige bearbeiten</source>
        <translation>Modifica annuncio</translation>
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
        <translation>Attivo dal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>01.01.2019</source>
        <translation>01.01.2019</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antwortrate</source>
        <translation>Tasso di risposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen</source>
        <translation>Annunci</translation>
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
        <translation>Follower</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bewertung</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationSidePanel.cpp" line="-192"/>
        <source>Nummer: %1</source>
        <translation>Numero: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis: %1</source>
        <translation>Prezzo: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Besucherstand: %1</source>
        <translation>Visitatori: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beobachterstand: %1</source>
        <translation>Osservatori: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anfragen bisher: %1</source>
        <translation>Richieste finora: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Letzter Bestand: %1</source>
        <translation>Ultima giacenza: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SKU: %1</source>
        <translation>SKU: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Verkäufer: %1</source>
        <translation>Venditore: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+20"/>
        <source>Aktiv seit: %1</source>
        <translation>Attivo dal: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Fortsetzen</source>
        <translation>Riprendi</translation>
    </message>
</context>
<context>
    <name>Conversations</name>
    <message>
        <location filename="../../messages/Conversations.ui" line="+6"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zurück zur Anzeige</source>
        <translation>Torna all&apos;annuncio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Suchst Du etwas?</source>
        <translation>Cerchi qualcosa?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Im Text</source>
        <translation>Nel testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blockliste / Spamfilter</source>
        <translation>Lista bloccati / filtro spam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archiv anzeigen</source>
        <translation>Mostra archivio</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Exzellent</source>
        <translation>Eccellente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geht so</source>
        <translation>Così così</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schlecht</source>
        <translation>Scarso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ausgewählte Anhänge löschen</source>
        <translation>Elimina allegati selezionati</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../messages/ReplyArea.cpp" line="+132"/>
        <source>Anhang</source>
        <translation>Allegato</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Als Notiz</source>
        <translation>Come nota</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Blockieren</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absenden</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lila</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keine Markierung</source>
        <translation>Nessun marcatore</translation>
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
        <translation>Archivia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeige im Browser aufrufen</source>
        <translation>Apri annuncio nel browser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Konversation dauerhaft löschen</source>
        <translation>Elimina conversazione definitivamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Texte neu einlesen</source>
        <translation>Rileggi testi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker bearbeiten</source>
        <translation>Modifica marcatori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hinweis zur Nachricht...</source>
        <translation>Nota sul messaggio...</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/WillhabenConversations.cpp" line="+254"/>
        <source>Konnte die Nachrichteninhalte nicht lesen</source>
        <translation>Impossibile leggere il contenuto dei messaggi</translation>
    </message>
    <message>
        <location filename="../../messages/Conversations.cpp" line="-208"/>
        <source>150 Nachrichten</source>
        <translation>150 messaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>300 Nachrichten</source>
        <translation>300 messaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>500 Nachrichten</source>
        <translation>500 messaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle anzeigen</source>
        <translation>Mostra tutti</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Alle Nachrichten</source>
        <translation>Tutti i messaggi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle unbeantworteten</source>
        <translation>Tutti senza risposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle beantworteten</source>
        <translation>Tutti con risposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle ungelesenen</source>
        <translation>Tutti non letti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle markierten</source>
        <translation>Tutti marcati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bewertung offen</source>
        <translation>Valutazione in sospeso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Markierung</source>
        <translation>Marcatore</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Wiederherstellen</source>
        <translation>Ripristina</translation>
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
        <translation>Ieri, %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Alle Konten anzeigen</source>
        <translation>Mostra tutti gli account</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationNotes.cpp" line="+50"/>
        <source>Notiz ändern</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../messages/MessageBubbles.cpp" line="+90"/>
        <location filename="../../messages/PaneRenderer.cpp" line="+247"/>
        <location line="+18"/>
        <source>Deine Notiz</source>
        <translation>La tua nota</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsNotes.cpp" line="+43"/>
        <source>Hinweis zu ausgewählten Nachrichten</source>
        <translation>Nota per i messaggi selezionati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dein Hinweis</source>
        <translation>La tua nota</translation>
    </message>
    <message>
        <location filename="../../messages/PaneRenderer.cpp" line="+8"/>
        <source>Der Nutzer hat keine Nachricht geschrieben, Du hast aber ein Angebot über %1 EUR erhalten, noch unterstützen wir das nicht, schau daher auf eBay Kleinanzeigen direkt</source>
        <translation>L&apos;utente non ha scritto alcun messaggio, ma hai ricevuto un&apos;offerta di %1 EUR; non è ancora supportato, quindi guarda direttamente su eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Nachrichtenverlauf zu&lt;br/&gt;&lt;small&gt;%1 (Anzeigennummer: %2)&lt;/small&gt;</source>
        <translation>Cronologia messaggi di&lt;br/&gt;&lt;small&gt;%1 (numero annuncio: %2)&lt;/small&gt;</translation>
    </message>
    <message>
        <location line="+478"/>
        <source>Du hast geschrieben</source>
        <translation>Hai scritto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du über &quot;%1&quot;</source>
        <translation>Tu tramite &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Deal bestätigen!</source>
        <translation>Conferma l&apos;accordo!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deal abbrechen!</source>
        <translation>Annulla l&apos;accordo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Angebot von %1 annehmen</source>
        <translation>Accetta l&apos;offerta di %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gegenangebot machen</source>
        <translation>Fai una controfferta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Hinweis:&lt;/b&gt; Deine Kommentare sind öffentlich sichtbar</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; i tuoi commenti sono visibili pubblicamente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Trackingnummer:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Numero di tracciamento:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsPane.cpp" line="+176"/>
        <source>&lt;b&gt;Antwort wird gerade gesendet...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Risposta in fase di invio...&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../messages/ReplyArea.cpp" line="+0"/>
        <source>Anhang (%1)</source>
        <translation>Allegato (%1)</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Text aus Vorlage wählen...</source>
        <translation>Scegli testo dal modello...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vorlagen bearbeiten</source>
        <translation>Modifica modelli</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Bilder auswählen</source>
        <translation>Scegli immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>Tutti i formati immagine</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsReply.cpp" line="+95"/>
        <source>%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden</source>
        <translation>%1 non è un file immagine; altri formati non possono essere inviati come allegato</translation>
    </message>
    <message>
        <location filename="../../messages/MessageBubbles.cpp" line="-38"/>
        <source>%1 über %2%3</source>
        <translation>%1 tramite %2%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du verkaufst %1 für %2,00&amp;euro;</source>
        <translation>Stai vendendo %1 per %2,00&amp;euro;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shpock</source>
        <translation>shpock</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hast ein Angebot über %1 gemacht</source>
        <translation>hai fatto un&apos;offerta di %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hat Dir ein Angebot über %1 gemacht</source>
        <translation>ti ha fatto un&apos;offerta di %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>hast das Angebot über %1 akzeptiert</source>
        <translation>hai accettato l&apos;offerta di %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>hat das Angebot über %1; akzeptiert</source>
        <translation>ha accettato l&apos;offerta di %1;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hat Dein Angebot über %1 akzeptiert</source>
        <translation>ha accettato la tua offerta di %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verkauft!</source>
        <translation>Venduto!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hast die Verhandlung abgebrochen</source>
        <translation>hai interrotto la trattativa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hat die Verhandlung abgebrochen</source>
        <translation>ha interrotto la trattativa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Anzeigennummer</source>
        <translation>Numero annuncio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Du über</source>
        <translation>Tu tramite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Du hast</source>
        <translation>Hai</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsActions.cpp" line="+86"/>
        <source>Bei diesen Konversationen konnte die Plattform nicht erreicht werden oder hat abgelehnt; sie wurden nur im Programm geändert:

%1</source>
        <translation>Per queste conversazioni la piattaforma non era raggiungibile o ha rifiutato; sono state modificate solo nel programma:

%1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Konversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Bestätigung</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die Konversation ist damit nicht wieder herstellbar, bist Du sicher?</source>
        <translation>Eliminare definitivamente significa sia in Kalvento sia sulla piattaforma. La conversazione non potrà più essere ripristinata, sei sicuro?</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Blockieren bestätigen</source>
        <translation>Conferma blocco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?</source>
        <translation>Questa azione non può essere annullata, sei sicuro?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nutzer melden</source>
        <translation>Segnala utente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?</source>
        <translation>Vuoi anche segnalare questo utente alla piattaforma?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?</source>
        <translation>Il messaggio non può essere bloccato (%1), devo archiviarlo comunque qui?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachricht blockieren</source>
        <translation>Blocca messaggio</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationOffers.cpp" line="+20"/>
        <source>Shpock hat die Aktion nicht angenommen</source>
        <translation>Shpock non ha accettato l&apos;azione</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Verkauft! Du hast den Deal bestätigt</source>
        <translation>Venduto! Hai confermato l&apos;affare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du hast das Angebot über %1 akzeptiert, Dein Partner muss den Deal noch bestätigen</source>
        <translation>Hai accettato l&apos;offerta di %1, il tuo partner deve ancora confermare l&apos;affare</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Das Warten wurde abgebrochen. Shpock hat den Schritt vielleicht trotzdem angenommen; der nächste Abruf der Nachrichten zeigt es. Bitte sende ihn nicht ungeprüft noch einmal.</source>
        <translation>L&apos;attesa è stata annullata. Shpock potrebbe aver accettato comunque il passaggio; il prossimo recupero dei messaggi lo mostrerà. Non inviarlo di nuovo senza controllare.</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsSend.cpp" line="+18"/>
        <source>Bitte eine Nachricht eingeben, so ganz ohne wird das nichts</source>
        <translation>Inserisci un messaggio, senza non funziona</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mehrfachmarkierung</source>
        <translation>Selezione multipla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du hast mehrere Nachrichten markiert. Alle erhalten die identische Antwort. Ist das gewollt?</source>
        <translation>Hai selezionato più messaggi. Tutti riceveranno la stessa risposta. È voluto?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Für diese Konversationen wird gerade noch eine Antwort gesendet, sie erhalten diese nicht:

%1</source>
        <translation>Per queste conversazioni si sta ancora inviando una risposta, non ricevono questa:

%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation>Non è stato possibile inviare il messaggio</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationRating.cpp" line="+69"/>
        <source>Die Bewertung wird gesendet...</source>
        <translation>Invio della valutazione...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Warten wurde abgebrochen. Die Bewertung ist vielleicht trotzdem angekommen; bitte sende sie nicht ungeprüft noch einmal.</source>
        <translation>L&apos;attesa è stata annullata. La valutazione potrebbe essere arrivata comunque; non inviarla di nuovo senza verificare.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Konversation ist nicht vorhanden</source>
        <translation>La conversazione non esiste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Konto dieser Konversation ist nicht mehr vorhanden, die Bewertung kann nicht gesendet werden</source>
        <translation>L&apos;account di questa conversazione non esiste più, la valutazione non può essere inviata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deine Bewertung wurde erfolgreich gesendet</source>
        <translation>La tua valutazione è stata inviata con successo</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Deine Bewertung konnte nicht gesendet werden, wurde ggf. schon bewertet? (Fehler: %1 %2)</source>
        <translation>Non è stato possibile inviare la tua valutazione, forse è già stata valutata? (Errore: %1 %2)</translation>
    </message>
    <message>
        <location filename="../../messages/ReplyArea.cpp" line="+8"/>
        <source>Die Druckdatei konnte nicht geschrieben werden: %1</source>
        <translation>Non è stato possibile scrivere il file di stampa: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kein Ordner &quot;pdf&quot;</source>
        <translation>nessuna cartella &quot;pdf&quot;</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsTools.cpp" line="+111"/>
        <source>Die Nachrichtentexte werden mit dem nächsten Sync neu eingelesen</source>
        <translation>I testi dei messaggi verranno riletti alla prossima sincronizzazione</translation>
    </message>
    <message>
        <location filename="../../messages/ConversationsOffers.cpp" line="+33"/>
        <source>Warte auf Shpock...</source>
        <translation>In attesa di Shpock...</translation>
    </message>
</context>
<context>
    <name>CountryList</name>
    <message>
        <location filename="../../accounts/CountryList.cpp" line="+13"/>
        <location line="+208"/>
        <source>Deutschland</source>
        <translation>Germania</translation>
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
        <translation>Svizzera</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ägypten</source>
        <translation>Egitto</translation>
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
        <translation>Antigua e Barbuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Äquatorialguinea</source>
        <translation>Guinea Equatoriale</translation>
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
        <translation>Azerbaigian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Äthiopien</source>
        <translation>Etiopia</translation>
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
        <translation>Bahrein</translation>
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
        <translation>Belgio</translation>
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
        <translation>Bosnia ed Erzegovina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Botsuana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brasilien</source>
        <translation>Brasile</translation>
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
        <translation>Cile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dänemark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominikanische Republik</source>
        <translation>Repubblica Dominicana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dschibuti</source>
        <translation>Gibuti</translation>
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
        <translation>Costa d&apos;Avorio</translation>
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
        <translation>Isole Fær Øer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fidschi</source>
        <translation>Figi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finnland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+168"/>
        <source>Frankreich</source>
        <translation>Francia</translation>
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
        <translation>Grecia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grønland</source>
        <translation>Groenlandia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Großbritannien</source>
        <translation>Gran Bretagna</translation>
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
        <translation>Irlanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Island</source>
        <translation>Islanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Israel</source>
        <translation>Israele</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+142"/>
        <source>Italien</source>
        <translation>Italia</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Jamaika</source>
        <translation>Giamaica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jordanien</source>
        <translation>Giordania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kambodscha</source>
        <translation>Cambogia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kamerun</source>
        <translation>Camerun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kanada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kap Verde</source>
        <translation>Capo Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kasachstan</source>
        <translation>Kazakistan</translation>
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
        <translation>Kirghizistan</translation>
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
        <translation>Comore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kongo, Demokratische Republik</source>
        <translation>Congo, Repubblica Democratica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kongo, Republik</source>
        <translation>Congo, Repubblica</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+125"/>
        <source>Kroatien</source>
        <translation>Croazia</translation>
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
        <translation>Lettonia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libanon</source>
        <translation>Libano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libyen</source>
        <translation>Libia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Litauen</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luxemburg</source>
        <translation>Lussemburgo</translation>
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
        <translation>Maldive</translation>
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
        <translation>Marocco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marshallinseln</source>
        <translation>Isole Marshall</translation>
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
        <translation>Messico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mikronesien</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moldawien</source>
        <translation>Moldavia</translation>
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
        <translation>Mozambico</translation>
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
        <translation>Nuova Zelanda</translation>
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
        <translation>Paesi Bassi</translation>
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
        <translation>Corea del Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegen</source>
        <translation>Norvegia</translation>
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
        <translation>Territori palestinesi</translation>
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
        <translation>Papua Nuova Guinea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peru</source>
        <translation>Perù</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippinen</source>
        <translation>Filippine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+80"/>
        <source>Polen</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruanda</source>
        <translation>Ruanda</translation>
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
        <translation>Sahara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salomonen</source>
        <translation>Isole Salomone</translation>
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
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saudi-Arabien</source>
        <translation>Arabia Saudita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schweden</source>
        <translation>Svezia</translation>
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
        <translation>Slovacchia</translation>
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
        <translation>Spagna</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Kitts und Nevis</source>
        <translation>Saint Kitts e Nevis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St. Vincent und die Grenadinen</source>
        <translation>Saint Vincent e Grenadine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Südafrika</source>
        <translation>Sudafrica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Südkorea</source>
        <translation>Corea del Sud</translation>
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
        <translation>Siria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tadschikistan</source>
        <translation>Tagikistan</translation>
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
        <translation>Thailandia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timor-Leste</source>
        <translation>Timor Est</translation>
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
        <translation>Trinidad e Tobago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tschad</source>
        <translation>Ciad</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Tschechien</source>
        <translation>Repubblica Ceca</translation>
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
        <translation>Turchia</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turks- und Caicosinseln</source>
        <translation>Turks e Caicos</translation>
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
        <translation>Ucraina</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Ungarn</source>
        <translation>Ungheria</translation>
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
        <translation>Città del Vaticano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vereinigte Arabische Emirate</source>
        <translation>Emirati Arabi Uniti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weißrussland</source>
        <translation>Bielorussia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zentralafrikanische Republik</source>
        <translation>Repubblica Centrafricana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zypern</source>
        <translation>Cipro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Sonstige</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../../io/CsvImport.ui" line="+6"/>
        <source>Importieren</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wähle eine Datei aus...</source>
        <translation>Scegli un file...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datei auswählen...</source>
        <translation>Scegli file...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>oder gib eine URL zu einem Export im CSV Format ein</source>
        <translation>oppure inserisci l&apos;URL di un&apos;esportazione in formato CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL einlesen</source>
        <translation>Leggi URL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sollen die Anzeigen einem Konto zugeordnet werden?</source>
        <translation>Assegnare gli annunci a un account?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wie soll importiert werden?</source>
        <translation>Come importare?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Updatefeld</source>
        <translation>Campo di aggiornamento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trennzeichen</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Eingeschlossen durch</source>
        <translation>Racchiuso da</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Zeile hat Spalten</source>
        <translation>La 1ª riga contiene le colonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML entfernen</source>
        <translation>Rimuovi HTML</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zu importierende Spalten zuweisen</source>
        <translation>Assegna le colonne da importare</translation>
    </message>
    <message>
        <location filename="../../io/CsvColumns.cpp" line="+34"/>
        <source>id - Interne Datenbank ID (nur aktualisierend)</source>
        <translation>id - ID interno del database (solo aggiornamento)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>canextend - Internes Verlängerungsfeld</source>
        <translation>canextend - campo interno di rinnovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account - Konto ID eBay Kleinanzeigen</source>
        <translation>account - ID account eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_marktde - Konto ID markt.de</source>
        <translation>account_marktde - ID account markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_kalaydo - Konto ID kalaydo</source>
        <translation>account_kalaydo - ID account kalaydo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account_quoka - Konto ID Quoka</source>
        <translation>account_quoka - ID account Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktdecatid - Kategoriennummer markt.de</source>
        <translation>marktdecatid - numero di categoria markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydocatid - Kategoriennummer kalaydo</source>
        <translation>kalaydocatid - numero di categoria kalaydo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quokacatid - Kategoriennummer Quoka</source>
        <translation>quokacatid - numero di categoria Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>categoryid - Kategoriennummer eBay Kleinanzeigen</source>
        <translation>categoryid - numero di categoria eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktdecatattr - Attribute markt.de</source>
        <translation>marktdecatattr - attributi markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydocatattr - Attribute kalaydo</source>
        <translation>kalaydocatattr - attributi kalaydo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quokacatattr - Attribute Quoka</source>
        <translation>quokacatattr - attributi Quoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attribute - Attribute eBay Kleinanzeigen</source>
        <translation>attribute - attributi eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marktde_active - Plattform markt.de aktiv</source>
        <translation>marktde_active - piattaforma markt.de attiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kalaydo_active - Plattform kalaydo aktiv</source>
        <translation>kalaydo_active - piattaforma kalaydo attiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quoka_active - Plattform Quoka aktiv</source>
        <translation>quoka_active - piattaforma Quoka attiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ebay_active - Plattform eBay Kleinanzeigen aktiv</source>
        <translation>ebay_active - piattaforma eBay Kleinanzeigen attiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title - Anzeigentitel</source>
        <translation>title - titolo dell&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>price - Preis (Ganzzahl)</source>
        <translation>price - prezzo (numero intero)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sku - Eigene Artikelnummer (wird nicht übertragen)</source>
        <translation>sku - codice articolo proprio (non trasmesso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adtype - Anzeigentyp (0=Angebot, 1=Gesuch)</source>
        <translation>adtype - tipo di annuncio (0=offerta, 1=ricerca)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pricetype - Preistyp (0=Fest, 1=VB, 2=Verschenken)</source>
        <translation>pricetype - tipo di prezzo (0=fisso, 1=trattabile, 2=regalo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>postalcode - Standort/Postleitzahl</source>
        <translation>postalcode - luogo/codice postale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>street - Standort/Strasse</source>
        <translation>street - luogo/via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>myname - Kontakt-Name</source>
        <translation>myname - nome di contatto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>myphone - Kontakt-Telefon</source>
        <translation>myphone - telefono di contatto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>desc - Beschreibung</source>
        <translation>desc - descrizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marker - Farbliche Markierung</source>
        <translation>marker - contrassegno colorato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planning - Startzeitplanung (yyyy-MM-dd HH:mm:ss)</source>
        <translation>planning - avvio pianificato (yyyy-MM-dd HH:mm:ss)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>notes - Interne Notizen</source>
        <translation>notes - note interne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Externe ID - In Verbindung mit Schnittstellen</source>
        <translation>ID esterno - in relazione alle interfacce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disableextend - Anzeige nicht autom. verlängern = 1</source>
        <translation>disableextend - non rinnovare automaticamente l&apos;annuncio = 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quantity - Verfügbare Menge</source>
        <translation>quantity - quantità disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>currency - Währung (shpock)</source>
        <translation>currency - valuta (shpock)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>facebookcategory - Kategorienbezeichnung Facebook</source>
        <translation>facebookcategory - nome della categoria Facebook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>autoresponder - Text für automatische Antwort</source>
        <translation>autoresponder - testo della risposta automatica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shopurl - Vollständige URL zum Angebot</source>
        <translation>shopurl - URL completo dell&apos;offerta</translation>
    </message>
    <message>
        <location filename="../../io/CsvImport.cpp" line="+68"/>
        <source>Wähle bitte eine Datei aus</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Alle als neue Anzeige anlegen</source>
        <translation>Crea tutti come nuovi annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen aktualisieren, nichts neu anlegen</source>
        <translation>Aggiorna gli annunci, non crearne di nuovi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen aktualisieren, neue anlegen</source>
        <translation>Aggiorna gli annunci, crea quelli nuovi</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Ohne Kontenzuordnung</source>
        <translation>Nessun account assegnato</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Gespeicherte Einstellungen</source>
        <translation>Impostazioni salvate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sollen die zuletzt verwendeten Einstellungen zu dieser Datei geladen werden?</source>
        <translation>Caricare le ultime impostazioni usate per questo file?</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>CSV Datei laden</source>
        <translation>Carica file CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV oder Text Datei</source>
        <translation>File CSV o di testo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Datei konnte nicht gefunden werden</source>
        <translation>Impossibile trovare il file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei konnte nicht geöffnet werden</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Gleichnamige Felder</source>
        <translation>Campi con lo stesso nome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sollen gleichnamige Felder automatisch zugewiesen werden?</source>
        <translation>Assegnare automaticamente i campi con lo stesso nome?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ohne Kopf</source>
        <translation>senza intestazione</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Diese Zelle hat keine Spalte in der Kopfzeile und wird nicht importiert</source>
        <translation>Questa cella non ha una colonna nella riga di intestazione e non viene importata</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>- Keine Zuweisung -</source>
        <translation>- Nessuna assegnazione -</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Die Datei wird geladen...</source>
        <translation>Caricamento del file...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die angegebene URL scheint nicht gültig zu sein</source>
        <translation>L&apos;URL indicato non sembra valido</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>%1 Bild(er) wurden nicht geladen, weil der Download abgebrochen wurde; die Bildfelder dieser Anzeigen behalten ihre Adressen.</source>
        <translation>%1 immagine/i non sono state caricate perché il download è stato annullato; i campi immagine di questi annunci mantengono i loro indirizzi.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Statusänderungen werden an die Plattformen gesendet...</source>
        <translation>Le modifiche di stato vengono inviate alle piattaforme...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Keine Textdatei</source>
        <translation>Non è un file di testo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeichenkodierung: %1</source>
        <translation>Codifica: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei ist keine Textdatei im CSV-Format und kann nicht importiert werden.</source>
        <translation>Il file non è un file di testo in formato CSV e non può essere importato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei enthält keine Datenzeile, es gibt nichts zu importieren.</source>
        <translation>Il file non contiene righe di dati, non c&apos;è nulla da importare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Es wurde keine Spalte zugewiesen. Bitte weise mindestens einer Spalte ein Feld zu.</source>
        <translation>Nessuna colonna è stata assegnata. Assegna un campo ad almeno una colonna.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>1 Anzeige angelegt, %1 aktualisiert, %2 übersprungen</source>
        <translation>1 annuncio creato, %1 aggiornati, %2 saltati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Anzeigen angelegt, %2 aktualisiert, %3 übersprungen</source>
        <translation>%1 annunci creati, %2 aggiornati, %3 saltati</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Es wurde kein Konto zugewiesen, außerdem ist auch kein Feld als Konto gemappt. Vorlagen müssen ein Konto beinhalten</source>
        <translation>Non è stato assegnato alcun account e nessun campo è mappato come account. I modelli devono contenere un account</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Importfehler</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beim Import sind Fehler aufgetreten, aktuell in der Zeile %1 (%2), soll ich abbrechen?</source>
        <translation>Si sono verificati errori durante l&apos;importazione, attualmente alla riga %1 (%2). Interrompere?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Es wurden %1 Anzeige(n) importiert, %2 aktualisiert und %3 geplant</source>
        <translation>%1 annuncio/i importato/i, %2 aggiornato/i e %3 pianificato/i</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import abgeschlossen</source>
        <translation>Importazione completata</translation>
    </message>
    <message>
        <location filename="../../io/CsvImportRun.cpp" line="+470"/>
        <source>Schwerer Fehler! Die Spaltenanzahl der Zeile %1 stimmen nicht mit der Kopfzeile überein.</source>
        <translation>Errore grave! Il numero di colonne della riga %1 non corrisponde alla riga di intestazione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spalten Zeile: %1, Zugriffsversuch auf Spalte: %2, Spalten Kopf: %3</source>
        <translation>Colonne della riga: %1, colonna richiesta: %2, colonne dell&apos;intestazione: %3</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Das zu aktualisierende Feld wurde nicht gefunden</source>
        <translation>Il campo da aggiornare non è stato trovato</translation>
    </message>
    <message>
        <location filename="../../io/ImportPictures.cpp" line="+74"/>
        <source>Download . </source>
        <translation>Download . </translation>
    </message>
    <message>
        <location filename="../../io/StateCommands.cpp" line="+129"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;account dell&apos;annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehlende Plattform</source>
        <translation>Piattaforma mancante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Plattform %1 wird derzeit nicht unterstützt</source>
        <translation>La piattaforma %1 al momento non è supportata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Die Anzeige konnte nicht auf %1 pausiert werden</source>
        <translation>Impossibile sospendere l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Das Konto der Anzeige gehört nicht zur Plattform %1</source>
        <translation>L&apos;account dell&apos;annuncio non appartiene alla piattaforma %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Anzeige hat nicht den richtigen Status</source>
        <translation>L&apos;annuncio non ha lo stato corretto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Status der Anzeige konnte nicht auf %1 geändert werden</source>
        <translation>Impossibile modificare lo stato dell&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>L&apos;annuncio è stato sospeso su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation>Su %1 non è stato possibile sospendere l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 pausiert wurde, ist unbekannt</source>
        <translation>Non si sa se l&apos;annuncio sia stato messo in pausa su %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>L&apos;annuncio è stato ripreso su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte nicht auf %1 fortgesetzt werden</source>
        <translation>Impossibile riprendere l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation>Su %1 non è stato possibile riprendere l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 fortgesetzt wurde, ist unbekannt</source>
        <translation>Non si sa se l&apos;annuncio sia stato ripreso su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>L&apos;annuncio è stato terminato su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte nicht auf %1 beendet werden</source>
        <translation>Impossibile terminare l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation>Su %1 non è stato possibile terminare l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ob die Anzeige auf %1 beendet wurde, ist unbekannt</source>
        <translation>Non si sa se l&apos;annuncio sia stato terminato su %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nicht gesendet, der Import wurde abgebrochen</source>
        <translation>non inviato, l&apos;importazione è stata annullata</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Die Plattform hat keinen Grund genannt</source>
        <translation>La piattaforma non ha indicato alcun motivo</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Bei %n Statusänderung(en) ist unbekannt, ob die Plattform sie ausgeführt hat; der nächste Abgleich der Anzeigen zeigt es:</source>
        <translation>
            <numerusform>Per %n modifica di stato non si sa se la piattaforma l&apos;abbia eseguita; la prossima sincronizzazione degli annunci lo mostrerà:</numerusform>
            <numerusform>Per %n modifiche di stato non si sa se la piattaforma le abbia eseguite; la prossima sincronizzazione degli annunci lo mostrerà:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Abgebrochen: %n weitere Statusänderung(en) wurden nicht gesendet und bleiben vorgemerkt.</source>
        <translation>
            <numerusform>Annullato: %n altra modifica di stato non è stata inviata e resta in coda.</numerusform>
            <numerusform>Annullato: altre %n modifiche di stato non sono state inviate e restano in coda.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <location filename="../DatabaseConnectDialog.ui" line="+6"/>
        <source>Keine Verbindung zur Datenbank</source>
        <translation>Nessuna connessione al database</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>MySQL-Datenbank verwenden (ausgeschaltet: die lokale Datenbank dieses Rechners)</source>
        <translation>Usa il database MySQL (disattivato: il database locale di questo computer)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../DatabaseConnectDialog.cpp" line="+40"/>
        <source>Erneut versuchen</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Datenbankserver %1 (Port %2) ist nicht erreichbar oder antwortet nicht. Prüfe, ob der Server läuft und dieser Rechner ihn im Netz erreicht, und versuche es erneut.</source>
        <translation>Il server del database %1 (porta %2) non è raggiungibile o non risponde. Verifica che il server sia in funzione e che questo computer lo raggiunga in rete, poi riprova.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Daten auf dem Server bleiben, wie sie sind. Du kannst unten die Verbindung ändern oder MySQL ausschalten und mit der lokalen Datenbank dieses Rechners starten.</source>
        <translation>I dati sul server restano come sono. Qui sotto puoi modificare la connessione oppure disattivare MySQL e avviare con il database locale di questo computer.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die MySQL-Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare le impostazioni MySQL: %1</translation>
    </message>
</context>
<context>
    <name>DbErrorText</name>
    <message>
        <location filename="../../db/DbErrorText.cpp" line="+55"/>
        <source>Die Datenbank oder der Datenträger ist voll.</source>
        <translation>Il database o l&apos;unità è pieno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Datenbankdatei ist beschädigt.</source>
        <translation>Il file del database è danneggiato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datenbank ist schreibgeschützt; es kann nichts gespeichert werden.</source>
        <translation>Il database è di sola lettura; non si può salvare nulla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beim Lesen oder Schreiben der Datenbankdatei meldete der Datenträger einen Fehler.</source>
        <translation>L&apos;unità ha segnalato un errore durante la lettura o la scrittura del file del database.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Daten waren von einer anderen Änderung gesperrt.</source>
        <translation>I dati erano bloccati da un&apos;altra modifica.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Verbindung zum Datenbankserver ist abgebrochen oder kam nicht zustande.</source>
        <translation>La connessione al server del database si è interrotta o non è stata stabilita.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Datenbankserver hat die Anmeldung abgelehnt.</source>
        <translation>Il server del database ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Datenbank fehlt eine Tabelle oder Spalte, die Kalvento braucht.</source>
        <translation>Al database manca una tabella o una colonna di cui Kalvento ha bisogno.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>Meldung der Datenbank: %1</source>
        <translation>Messaggio del database: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Datenbankserver %1 ist nicht erreichbar.</source>
        <translation>Il server del database %1 non è raggiungibile.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Verbindung zum Datenbankserver ist während der Änderung abgebrochen. Nichts davon wurde gespeichert; der Stand in der Datenbank ist der vor der Änderung.</source>
        <translation>La connessione al server del database si è interrotta durante la modifica. Non è stato salvato nulla; il database contiene lo stato precedente alla modifica.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Verbindung zum Datenbankserver ist abgebrochen, bevor er die Änderung bestätigt hat. Sie wurde nicht noch einmal gesendet, damit nichts doppelt gespeichert wird; ob sie gespeichert wurde, ist unbekannt.</source>
        <translation>La connessione al server del database si è interrotta prima che confermasse la modifica. Non è stata inviata di nuovo, per non salvare nulla due volte; non si sa se sia stata salvata.</translation>
    </message>
</context>
<context>
    <name>Dbfunc</name>
    <message>
        <location filename="../../db/DbfuncMaintenance.cpp" line="+36"/>
        <location line="+12"/>
        <location line="+52"/>
        <source>Die Datenbank konnte nicht aufgeräumt werden</source>
        <translation>Non è stato possibile ripulire il database</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Der Vorgang wurde erfolgreich abgeschlossen</source>
        <translation>L&apos;operazione è stata completata con successo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datenbank wurde erfolgreich aufgeräumt, vorherige Größe: %1, danach %2</source>
        <translation>Il database è stato ripulito con successo, dimensione prima: %1, dopo: %2</translation>
    </message>
    <message>
        <location filename="../../db/DbfuncWorkstations.cpp" line="+38"/>
        <location line="+26"/>
        <source>Anzeige wurde zur Neueinlesung gelöscht (%1,%2)</source>
        <translation>Annuncio eliminato per essere riletto (%1,%2)</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+19"/>
        <source>Gelöscht</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <location filename="../../db/DbSchema.cpp" line="+297"/>
        <source>Die Datenbank-Trigger konnten nicht angelegt werden, weil dem MySQL-Benutzer das Recht TRIGGER fehlt. Zähler, Aktualisierungsmarken und veröffentlichte Kopien der Anzeigen werden dann nicht automatisch nachgeführt. Bitte gib dem Benutzer das Recht TRIGGER für diese Datenbank und starte das Programm neu.</source>
        <translation>Non è stato possibile creare i trigger del database perché all&apos;utente MySQL manca il privilegio TRIGGER. Contatori, indicatori di aggiornamento e copie pubblicate degli annunci non vengono quindi aggiornati automaticamente. Concedi all&apos;utente il privilegio TRIGGER per questo database e riavvia il programma.</translation>
    </message>
    <message>
        <location filename="../../db/DbfuncExport.cpp" line="+251"/>
        <location line="+7"/>
        <location line="+55"/>
        <source>%1 kann nicht erstellt werden, Fehler %2</source>
        <translation>Impossibile creare %1, errore %2</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>kein vollständiger Pfad</source>
        <translation>percorso non completo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Export wurde abgebrochen</source>
        <translation>L&apos;esportazione è stata annullata</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Daten konnten nicht vollständig aus der Datenbank gelesen werden, der Export wurde abgebrochen: %1</source>
        <translation>Non è stato possibile leggere completamente i dati dal database, l’esportazione è stata annullata: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Ob die Anzeigen bei %1 angekommen sind, ist unbekannt: die Sendung blieb ohne Antwort oder wurde abgebrochen. Bitte beim Empfänger prüfen, bevor sie noch einmal gesendet werden.</source>
        <translation>Non si sa se gli annunci siano arrivati a %1: l&apos;invio è rimasto senza risposta o è stato annullato. Verifica presso il destinatario prima di inviarli di nuovo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeigen konnten nicht an %1 gesendet werden</source>
        <translation>Impossibile inviare gli annunci a %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Es wurden %n Nachricht(en) erfolgreich exportiert</source>
        <translation>
            <numerusform>È stato esportato con successo %n messaggio</numerusform>
            <numerusform>Sono stati esportati con successo %n messaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Es wurden %n Anzeige(n) erfolgreich exportiert</source>
        <translation>
            <numerusform>È stato esportato con successo %n annuncio</numerusform>
            <numerusform>Sono stati esportati con successo %n annunci</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../db/DbUpgrade.cpp" line="+43"/>
        <source>Wenn Du Gewerblich bist, ändere in den Einstellungen bei Quoka Konten die Nutzungsart auf Gewerblich!</source>
        <translation>Se sei un venditore professionale, nelle impostazioni degli account Quoka cambia il tipo di utilizzo in professionale!</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>Die gespeicherte Datenbankversion „%1“ ist unlesbar. Die Datenbank wurde deshalb nicht aktualisiert; bitte wende Dich an den Support.</source>
        <translation>La versione del database salvata &quot;%1&quot; non è leggibile. Per questo il database non è stato aggiornato; contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen: %2
Sie wird beim nächsten Start wiederholt.</source>
        <translation>L&apos;aggiornamento del database alla versione %1 non è riuscito: %2
Verrà ripetuto al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Datenbank wurde von einer neueren Kalvento-Version geschrieben (Datenbankversion %1, dieses Programm kennt bis Version %2). Damit nichts verloren geht, öffnet Kalvento sie nicht und ändert nichts daran. Bitte installiere die neueste Kalvento-Version.</source>
        <translation>Il database è stato scritto da una versione più recente di Kalvento (versione del database %1, questo programma conosce fino alla versione %2). Perché nulla vada perso, Kalvento non lo apre e non vi modifica nulla. Installa la versione più recente di Kalvento.</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlLookups.cpp" line="+172"/>
        <source> - Feldname nicht erkannt</source>
        <translation> - nome del campo non riconosciuto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gruppe</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <location filename="../../db/Dbfunc.cpp" line="+494"/>
        <source>Es ist schon eine Änderung in Arbeit.</source>
        <translation>Una modifica è già in corso.</translation>
    </message>
    <message>
        <location filename="../../db/DbfuncStartup.cpp" line="+135"/>
        <source>Die Datenbankdatei %1 ist leer (0 Byte): die gespeicherten Daten fehlen, etwa nach einem Absturz oder auf einem vollen Datenträger.</source>
        <translation>Il file del database %1 è vuoto (0 byte): i dati salvati mancano, per esempio dopo un arresto anomalo o su un’unità piena.</translation>
    </message>
</context>
<context>
    <name>DeleteAction</name>
    <message>
        <location filename="../../adops/DeleteAction.cpp" line="+113"/>
        <source>Planung löschen bestätigen</source>
        <translation>Conferma eliminazione pianificazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und die Planung gelöscht. Soll ich das machen?</source>
        <translation>Gli annunci verranno riportati nelle cartelle di origine e la pianificazione verrà eliminata. Procedere?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Inserieren abbrechen</source>
        <translation>Annulla pubblicazione</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und nicht inseriert. Soll ich das machen?</source>
        <translation>Gli annunci verranno riportati nelle cartelle di origine e non verranno pubblicati. Procedere?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen bestätigen</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sollen die ausgewählten Anzeigen wirklich endgültig gelöscht werden?</source>
        <translation>Eliminare definitivamente gli annunci selezionati?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Planung aufheben</source>
        <translation>Annulla pianificazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen...</source>
        <translation>Eliminazione...</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Fertig</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abgebrochen: %1 von %2 Anzeigen wurden bearbeitet, die übrigen sind unverändert.</source>
        <translation>Annullato: %1 di %2 annunci sono stati elaborati, gli altri sono invariati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es wurden nur %1 von %2 Anzeigen bearbeitet, die übrigen sind unverändert. %3</source>
        <translation>Sono stati elaborati solo %1 annunci su %2, gli altri sono invariati. %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bei einer Anzeige ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den Vorlagenhauptordner verschoben</source>
        <translation>Per un annuncio la cartella di origine non esiste più; è stato spostato nella cartella principale dei modelli</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bei %1 Anzeigen ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den Vorlagenhauptordner verschoben</source>
        <translation>Per %1 annunci la cartella di origine non esiste più; sono stati spostati nella cartella principale dei modelli</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eine Anzeige wird gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden</source>
        <translation>Un annuncio è in fase di pubblicazione, la pubblicazione non può più essere annullata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Anzeigen werden gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden</source>
        <translation>%1 annunci sono in fase di pubblicazione, la pubblicazione non può più essere annullata</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die Anzeigen werden aus der Datenbank entfernt, aktive und reservierte Anzeigen werden beim nächsten Sync neu eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, fortfahren?</source>
        <translation>Gli annunci verranno rimossi dal database; gli annunci attivi e riservati verranno riletti alla prossima sincronizzazione. L&apos;operazione non può essere annullata, continuare?</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Eine Anzeige ist nur auf Quoka oder kalaydo online und wurde nicht entfernt, da sie beim nächsten Sync nicht vollständig neu eingelesen wird</source>
        <translation>Un annuncio è online solo su Quoka o kalaydo e non è stato rimosso, perché alla prossima sincronizzazione non verrebbe riletto completamente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Anzeigen sind nur auf Quoka oder kalaydo online und wurden nicht entfernt, da sie beim nächsten Sync nicht vollständig neu eingelesen werden</source>
        <translation>%1 annunci sono online solo su Quoka o kalaydo e non sono stati rimossi, perché alla prossima sincronizzazione non verrebbero riletti completamente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Nachrichten werden aus der Datenbank entfernt und ggf. beim nächsten Sync neu eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, fortfahren?</source>
        <translation>I messaggi verranno rimossi dal database ed eventualmente riletti alla prossima sincronizzazione. L&apos;operazione non può essere annullata, continuare?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Unterhaltung konnte nicht aus der Datenbank entfernt werden.</source>
        <translation>La conversazione non è stata rimossa dal database.</translation>
    </message>
</context>
<context>
    <name>Ebay</name>
    <message>
        <location filename="../../shops/Ebay.cpp" line="+37"/>
        <source>Einlesen der eBay-Schnittstelle</source>
        <translation>Importazione dall&apos;interfaccia eBay</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Die Anzahl der eBay-Seiten konnte nicht gelesen werden: %1</source>
        <translation>Impossibile leggere il numero di pagine eBay: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>eBay: %1 von %2 Seiten</source>
        <translation>eBay: %1 di %2 pagine</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>eBay Schnittstelle</source>
        <translation>Interfaccia eBay</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eBay Schnittstelle %1</source>
        <translation>Interfaccia eBay %1</translation>
    </message>
    <message>
        <location filename="../../shops/EbayListingImport.cpp" line="+105"/>
        <source>Alle Artikel</source>
        <translation>Tutti gli articoli</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Der Artikel wurde neu eingelesen</source>
        <translation>L&apos;articolo è stato importato</translation>
    </message>
    <message>
        <location filename="../../shops/EbayRemovals.cpp" line="+35"/>
        <source>Die verkauften eBay-Artikel konnten nicht gelesen werden: %1</source>
        <translation>Non è stato possibile leggere gli articoli eBay venduti: %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Der eBay-Artikel %1 fehlt in der Angebotsliste, eBay hat sein Ende aber nicht bestätigt (%2); die Anzeige bleibt, wie sie ist.</source>
        <translation>L&apos;articolo eBay %1 manca dall&apos;elenco delle inserzioni, ma eBay non ne ha confermato la fine (%2); l&apos;annuncio resta com&apos;è.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Suche nach gelöschten Artikeln (%1/%2)</source>
        <translation>Ricerca di articoli eliminati (%1/%2)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ist nicht mehr bei eBay aktiv und wurde gelöscht</source>
        <translation>non è più attivo su eBay ed è stato eliminato</translation>
    </message>
</context>
<context>
    <name>EbayKlReplies</name>
    <message>
        <location filename="../../platforms/ebaykl/EbayKlReplies.cpp" line="+89"/>
        <location line="+20"/>
        <source>eBay Kleinanzeigen hat eine leere Antwort geschickt</source>
        <translation>eBay Kleinanzeigen ha inviato una risposta vuota</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>eBay Kleinanzeigen hat eine Webseite statt einer Antwort geschickt</source>
        <translation>eBay Kleinanzeigen ha inviato una pagina web invece di una risposta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.</source>
        <translation>Al momento non è possibile verificare le credenziali, riprova più tardi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Antwort von eBay Kleinanzeigen enthält keine Kontodaten</source>
        <translation>La risposta di eBay Kleinanzeigen non contiene i dati dell&apos;account</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Gewerblich</source>
        <translation>Professionale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Privat</source>
        <translation>Privato</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Privater Anbieter</source>
        <translation>Venditore privato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gewerblicher Anbieter</source>
        <translation>Venditore professionale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anbietertyp unbekannt</source>
        <translation>Tipo di venditore sconosciuto</translation>
    </message>
</context>
<context>
    <name>EbayKl_Ads</name>
    <message>
        <location filename="../../workers/adsync/EbayKl_Ads.cpp" line="+46"/>
        <source>Anzeigenabgleich</source>
        <translation>Sincronizzazione degli annunci</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Die Anzeige wurde auf %1 verlängert</source>
        <translation>L&apos;annuncio è stato prolungato su %1</translation>
    </message>
    <message>
        <location filename="../../workers/adsync/EbayKlAdRefresh.cpp" line="+68"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="+67"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+74"/>
        <source>Anzeigen erfolgreich aktualisiert</source>
        <translation>Annunci aggiornati con successo</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="+50"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+8"/>
        <source>Datenbankfehler bei %1</source>
        <translation>Errore del database: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="-13"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+7"/>
        <source>Aktualisiere Anzeigen von %1</source>
        <translation>Aggiornamento annunci di %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>(Zugang ungültig)</source>
        <translation>(accesso non valido)</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="+191"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="+150"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+109"/>
        <source>Neue Anzeige eingelesen</source>
        <translation>Nuovo annuncio acquisito</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Titel</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preistyp</source>
        <translation>Tipo di prezzo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kategorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Änderungen von eBay Kl. übernommen</source>
        <translation>Modifiche di eBay Kl. acquisite</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+50"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-81"/>
        <location line="+80"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-1"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+66"/>
        <source>Aktualisiere Anzeige %1</source>
        <translation>Aggiornamento annuncio %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-5"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-7"/>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="-1"/>
        <source>Die Anzeige wurde neu eingelesen</source>
        <translation>L&apos;annuncio è stato riletto</translation>
    </message>
    <message>
        <location filename="../../workers/adsync/EbayKlStatsRefresh.cpp" line="+32"/>
        <source>Stats erfolgreich aktualisiert</source>
        <translation>Statistiche aggiornate con successo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Neues im Kalvento</source>
        <translation>Novità in Kalvento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es gibt mehrere Neuigkeiten zu Deinen Anzeigen!</source>
        <translation>Ci sono diverse novità sui tuoi annunci!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Aktualisiere Statistik von %1</source>
        <translation>Aggiornamento statistiche di %1</translation>
    </message>
    <message numerus="yes">
        <location line="+78"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf eBay Kleinanzeigen</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n nuovo visitatore su eBay Kleinanzeigen</numerusform>
            <numerusform>L&apos;annuncio ha %n nuovi visitatori su eBay Kleinanzeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf eBay Kleinanzeigen</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n nuovo osservatore su eBay Kleinanzeigen</numerusform>
            <numerusform>L&apos;annuncio ha %n nuovi osservatori su eBay Kleinanzeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Die Anzeige hat %n Beobachter weniger auf eBay Kleinanzeigen</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n osservatore in meno su eBay Kleinanzeigen</numerusform>
            <numerusform>L&apos;annuncio ha %n osservatori in meno su eBay Kleinanzeigen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/adsync/MarktDeAdRefresh.cpp" line="-81"/>
        <source>Die Anzeige wurde auf markt.de verlängert</source>
        <translation>L&apos;annuncio è stato prolungato su markt.de</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf markt.de</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n nuovo visitatore su markt.de</numerusform>
            <numerusform>L&apos;annuncio ha %n nuovi visitatori su markt.de</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/adsync/PlatformAdRefresh.cpp" line="+7"/>
        <location filename="../../workers/adsync/PlatformRowRefresh.cpp" line="-116"/>
        <source>Anzeigen von %1 wurden aktualisiert</source>
        <translation>Gli annunci di %1 sono stati aggiornati</translation>
    </message>
    <message>
        <location filename="../../workers/adsync/QuokaAdRefresh.cpp" line="+17"/>
        <source>Die Anzeige wurde auf Quoka verlängert</source>
        <translation>L&apos;annuncio è stato prolungato su Quoka</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf Quoka</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n nuovo visitatore su Quoka</numerusform>
            <numerusform>L&apos;annuncio ha %n nuovi visitatori su Quoka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf Quoka</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n nuovo osservatore su Quoka</numerusform>
            <numerusform>L&apos;annuncio ha %n nuovi osservatori su Quoka</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EbayKl_Lister</name>
    <message>
        <location filename="../../workers/publishing/EbayKl_Lister.cpp" line="+33"/>
        <source>Veröffentlichen der Anzeigen</source>
        <translation>Pubblicazione degli annunci</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Anzeige wird gerade bearbeitet</source>
        <translation>Annuncio in fase di modifica</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Veröffentlichung unterbrochen: für diese Anzeige ist keine Vormerkung mehr da (Datenbank zurückgespielt, Datenverzeichnis ersetzt oder Vormerkung beschädigt), daher kann nicht geprüft werden, ob sie auf %1 schon online ist. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Pubblicazione interrotta: la registrazione della pubblicazione di questo annuncio non c&apos;è più (database ripristinato, cartella dati sostituita o registrazione danneggiata), quindi non si può verificare se è già online su %1. Controllalo lì e poi sblocca l&apos;annuncio con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>%1 – Die Anzeige ist vielleicht trotzdem online. Das wird geprüft; gesendet wird sie erst wieder, wenn sie dort fehlt.</source>
        <translation>%1 – L’annuncio potrebbe essere comunque online. Viene verificato; verrà inviato di nuovo solo se lì manca.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKlPublisher.cpp" line="+155"/>
        <source>Versandangabe fehlt, Anzeige bearbeiten, eBay Kl. und Merkmal auswählen</source>
        <translation>Manca l&apos;indicazione di spedizione: modifica l&apos;annuncio, scegli eBay Kl. e la caratteristica</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das eBay Kl. Konto ist deaktiviert. Prüfe in den Einstellungen den Status des Kontos.</source>
        <translation>L&apos;account eBay Kl. è disattivato. Controlla lo stato dell&apos;account nelle impostazioni.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du besitzt ein gewerbliches Konto und hast kein Impressum hinterlegt. Gehe bitte in die Einstellungen, bearbeite Dein Konto und füge ein Impressum hinzu.</source>
        <translation>Hai un account professionale ma non hai inserito le note legali. Vai nelle impostazioni, modifica il tuo account e aggiungi le note legali.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Du hast keine Kategorie ausgewählt. Bitte korrigiere Deine Eingabe</source>
        <translation>Non hai scelto una categoria. Correggi i dati inseriti</translation>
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
        <translation>L&apos;annuncio è già online con lo stesso titolo e prezzo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es konnte nicht gelesen werden, ob eine Anzeige mit identischem Titel und Preis online ist oder noch geprüft wird (%1); die Anzeige wird deshalb nicht inseriert. Probiere es später erneut.</source>
        <translation>Non è stato possibile leggere se un annuncio con lo stesso titolo e prezzo è online o ancora in verifica (%1), quindi questo annuncio non viene pubblicato. Riprova più tardi.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKlPublisher.cpp" line="-56"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+248"/>
        <location filename="../../workers/publishing/QueuedStateChanges.cpp" line="+206"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;account dell&apos;annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>eBay Kl: </source>
        <translation>eBay Kl: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>wurde auf eBay Kleinanzeigen aktualisiert (AnzNr: %1)</source>
        <translation>è stato aggiornato su eBay Kleinanzeigen (n. annuncio: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeige konnte nicht aktualisiert werden, irgendwas ging schief</source>
        <translation>Impossibile aggiornare l&apos;annuncio, qualcosa è andato storto</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+25"/>
        <source>Anzeige konnte nicht inseriert werden, irgendwas ging schief</source>
        <translation>Impossibile pubblicare l&apos;annuncio, qualcosa è andato storto</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>wurde auf eBay Kleinanzeigen inseriert (AnzNr: %1)</source>
        <translation>è stato pubblicato su eBay Kleinanzeigen (n. annuncio: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../workers/publishing/InterruptedPublications.cpp" line="+615"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-54"/>
        <source>Die Anzeige ist online (AnzNr: %1), ihre Nummer konnte aber nicht gespeichert werden: %2</source>
        <translation>L&apos;annuncio è online (n. annuncio: %1), ma non è stato possibile salvarne il numero: %2</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/ListerSql.cpp" line="+62"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation>Sarà pubblicato/aggiornato a breve...</translation>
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
        <translation>Accesso scaduto: modifica l&apos;account nelle impostazioni e salvalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA! Ich warte 2 Minuten und inseriere dann...</source>
        <translation>CAPTCHA! Attendo 2 minuti e poi pubblico...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Für willhaben wurde keine Kategorie hinterlegt</source>
        <translation>Non è stata impostata alcuna categoria per willhaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Für shpock wurde keine Kategorie hinterlegt</source>
        <translation>Non è stata impostata alcuna categoria per shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Für markt.de wurde keine Kategorie hinterlegt</source>
        <translation>Non è stata impostata alcuna categoria per markt.de</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/InterruptedPublications.cpp" line="-396"/>
        <source>Veröffentlichung unterbrochen: seit %1 konnte nicht geklärt werden, ob die Anzeige auf %2 schon online ist, denn %3. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Pubblicazione interrotta: dal %1 non è stato possibile chiarire se l&apos;annuncio è già online su %2, perché %3. Controlla lì e poi sblocca l&apos;annuncio con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Prüfung kam zu keinem Ergebnis</source>
        <translation>la verifica non ha dato alcun risultato</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Geprüft: die Anzeige ist nicht online; sie liegt nicht im Postausgang und wurde nicht erneut gesendet.</source>
        <translation>Verificato: l&apos;annuncio non è online; non è nella posta in uscita e non è stato inviato di nuovo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geprüft: die Anzeige ist auf %1 online, ihre Nummer ist gespeichert.</source>
        <translation>Verificato: l&apos;annuncio è online su %1, il suo numero è salvato.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Anmeldung fehlgeschlagen</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die Liste der eigenen Anzeigen dort war unvollständig</source>
        <translation>l&apos;elenco dei tuoi annunci lì era incompleto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Liste der eigenen Anzeigen dort konnte nicht gelesen werden: %1</source>
        <translation>non è stato possibile leggere l&apos;elenco dei tuoi annunci lì: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+74"/>
        <source>eine passende Anzeige dort nennt keine Startzeit und ist so nicht von einer älteren zu unterscheiden</source>
        <translation>un annuncio corrispondente lì non indica l&apos;ora di inizio e quindi non si distingue da uno più vecchio</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>dort passen mehrere Anzeigen zu ihr (AnzNr: %1)</source>
        <translation>lì più annunci corrispondono ad esso (n. annuncio: %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+98"/>
        <source>die passende Anzeige dort (AnzNr: %1) passt ebenso zu einer anderen Anzeige, deren Veröffentlichung geprüft wird</source>
        <translation>l&apos;annuncio corrispondente lì (n. annuncio: %1) corrisponde anche a un altro annuncio la cui pubblicazione è in verifica</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>der Arbeitsplatz &quot;%1&quot; hatte sie vorher übernommen und kann sie bis %2 noch inserieren</source>
        <translation>la postazione &quot;%1&quot; l&apos;aveva presa in carico prima e può ancora pubblicarlo fino alle %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AnzNr %1: hier gespeichert, dort nicht in der Liste</source>
        <translation>annuncio n. %1: salvato qui, non nell&apos;elenco lì</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Veröffentlichung unterbrochen: der Arbeitsplatz &quot;%1&quot; hatte die Anzeige vorher zum Inserieren übernommen (%2) und vielleicht schon gesendet. Auf %3 kann jede dieser Anzeigen ihre sein: %4. Prüfe das dort, beende eine überzählige und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Pubblicazione interrotta: la postazione &quot;%1&quot; aveva preso in carico l&apos;annuncio per la pubblicazione (%2) e forse l&apos;ha già inviato. Su %3 ognuno di questi annunci può essere il suo: %4. Controlla lì, termina quello in eccesso e poi sblocca l&apos;annuncio con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>auf dem Konto %1: %2</source>
        <translation>sull&apos;account %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>die Konten dort konnten nicht gelesen werden: %1</source>
        <translation>non è stato possibile leggere gli account lì: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>die Liste der eigenen Anzeigen des Kontos %1 dort war unvollständig</source>
        <translation>l&apos;elenco dei tuoi annunci dell&apos;account %1 lì era incompleto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Liste der eigenen Anzeigen des Kontos %1 dort konnte nicht gelesen werden: %2</source>
        <translation>non è stato possibile leggere l&apos;elenco dei tuoi annunci dell&apos;account %1 lì: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="+51"/>
        <source>wurde auf %1 inseriert (AnzNr: %2)</source>
        <translation>è stato pubblicato su %1 (n. annuncio: %2)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Start unbekannt</source>
        <translation>inizio sconosciuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 €</source>
        <translation>%1 €</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preis unbekannt</source>
        <translation>prezzo sconosciuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AnzNr %1: &quot;%2&quot;, %3, %4</source>
        <translation>N. annuncio %1: &quot;%2&quot;, %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> und %n weitere</source>
        <translation>
            <numerusform> e %n altro</numerusform>
            <numerusform> e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aus einer Sicherung wiederhergestellt (%2): auf %1 hat dieses Konto Anzeigen, die keiner Anzeige hier gehören (%3). Eine davon kann diese Anzeige sein, auch mit anderem Titel, Preis oder Text oder pausiert. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Ripristinato da un backup (%2): su %1 questo account ha annunci che non appartengono a nessun annuncio qui (%3). Uno di essi può essere questo annuncio, anche con un altro titolo, prezzo o testo, oppure in pausa. Verificalo lì e poi rilascia l&apos;annuncio con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Anzeige konnte nicht für Deine Entscheidung zurückgehalten werden (%1). Sie bleibt zurückgehalten und wird später erneut geprüft.</source>
        <translation>Non è stato possibile trattenere l&apos;annuncio per la tua decisione (%1). Resta trattenuto e verrà verificato di nuovo più tardi.</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>%1 (zuletzt auf %2: %3)</source>
        <translation>%1 (l&apos;ultima volta su %2: %3)</translation>
    </message>
    <message>
        <location line="-522"/>
        <source>Veröffentlichung unterbrochen: auf %1 kann nicht geprüft werden, ob die Anzeige schon online ist (%2). Bearbeite das Konto in den Einstellungen, oder gib die Anzeige mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Pubblicazione interrotta: su %1 non è possibile verificare se l&apos;annuncio è già online (%2). Modifica l&apos;account nelle impostazioni, oppure sblocca l&apos;annuncio con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PlatformPublisher.cpp" line="-12"/>
        <source>wurde auf %1 aktualisiert (AnzNr: %2)</source>
        <translation>è stato aggiornato su %1 (n. annuncio: %2)</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishOneAd.cpp" line="+28"/>
        <source>Die Anzeige wurde erfolgreich auf markt.de inseriert</source>
        <translation>L&apos;annuncio è stato pubblicato con successo su markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf markt.de aktualisiert</source>
        <translation>L&apos;annuncio è stato aggiornato con successo su markt.de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen inseriert</source>
        <translation>L&apos;annuncio è stato pubblicato con successo su eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen aktualisiert</source>
        <translation>L&apos;annuncio è stato aggiornato con successo su eBay Kleinanzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf shpock inseriert</source>
        <translation>L&apos;annuncio è stato pubblicato con successo su shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf shpock aktualisiert</source>
        <translation>L&apos;annuncio è stato aggiornato con successo su shpock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf willhaben.at inseriert</source>
        <translation>L&apos;annuncio è stato pubblicato con successo su willhaben.at</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde erfolgreich auf willhaben.at aktualisiert</source>
        <translation>L&apos;annuncio è stato aggiornato con successo su willhaben.at</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/EbayKl_Lister.cpp" line="-223"/>
        <source>Die Veröffentlichung konnte nicht vorgemerkt werden (Datenverzeichnis nicht beschreibbar); die Anzeige wurde nicht gesendet.</source>
        <translation>Non è stato possibile registrare la pubblicazione (cartella dati non scrivibile); l&apos;annuncio non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishOneAd.cpp" line="+260"/>
        <source>Die Anzeige ist online, aber ihre Kopie für den Ordner &quot;Aktiv&quot; konnte nicht angelegt werden. Die Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1</source>
        <translation>L&apos;annuncio è online, ma non è stato possibile creare la sua copia per la cartella &quot;Attivi&quot;. L&apos;annuncio resta negli annunci in uscita con i suoi numeri di annuncio: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Kopie der teilweise veröffentlichten Anzeige konnte nicht angelegt werden. Die Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1</source>
        <translation>Non è stato possibile creare la copia dell&apos;annuncio pubblicato in parte. L&apos;annuncio resta negli annunci in uscita con i suoi numeri di annuncio: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Keine Änderungen notwendig</source>
        <translation>Nessuna modifica necessaria</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/QueuedStateChanges.cpp" line="-163"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>L&apos;annuncio è stato messo in pausa su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation>Impossibile mettere in pausa l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>L&apos;annuncio è stato riattivato su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation>Impossibile riattivare l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>L&apos;annuncio è stato terminato su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation>Impossibile terminare l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+8"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation>L&apos;annuncio cercato non è stato trovato</translation>
    </message>
    <message>
        <location filename="../../workers/PublicationMatch.cpp" line="+73"/>
        <source>Veröffentlichung unterbrochen, wird geprüft</source>
        <translation>Pubblicazione interrotta, in verifica</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/TwinGuard.cpp" line="+34"/>
        <source>Eine Anzeige mit identischem Titel und Preis ist vielleicht schon online, das wird noch geprüft; diese Anzeige wird deshalb nicht inseriert. Probiere es erneut, sobald die Prüfung abgeschlossen ist.</source>
        <translation>Un annuncio con titolo e prezzo identici potrebbe essere già online ed è ancora in verifica, quindi questo annuncio non viene pubblicato. Riprova al termine della verifica.</translation>
    </message>
    <message>
        <location filename="../../workers/publishing/PublishedIdStore.cpp" line="+141"/>
        <source>im Anzeigenausgang mit &quot;Inserieren abbrechen&quot;, in &quot;Geplant&quot; mit &quot;Planung aufheben&quot;, in &quot;Aktiv&quot; und &quot;Reserviert&quot; mit &quot;Aktualisieren&quot;</source>
        <translation>negli annunci in uscita con &quot;Annulla pubblicazione&quot;, in &quot;Pianificati&quot; con &quot;Annulla pianificazione&quot;, in &quot;Attivi&quot; e &quot;Riservati&quot; con &quot;Aggiorna&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, bei ihr ist aber schon die Nummer %3 gespeichert: vielleicht sind beide Anzeigen online. Die gespeicherte Nummer bleibt; prüfe das dort, beende die überzählige Anzeige und gib diese dann frei (%4).</source>
        <translation>L&apos;annuncio è stato pubblicato su %1 con il numero %2, ma per esso è già memorizzato il numero %3: forse entrambi gli annunci sono online. Il numero memorizzato resta; verifica lì, termina l&apos;annuncio in più e poi sblocca questo (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anzeige wurde auf %1 unter der Nummer %2 veröffentlicht, die Nummer konnte aber nicht gespeichert werden. Sie wurde jetzt übernommen; bitte prüfen Sie die Anzeige und geben Sie sie frei (%3).</source>
        <translation>L&apos;annuncio è stato pubblicato su %1 con il numero %2, ma non è stato possibile salvare il numero. Ora il numero è stato acquisito; controlla l&apos;annuncio e sbloccalo (%3).</translation>
    </message>
</context>
<context>
    <name>EbayLoginDialog</name>
    <message>
        <location filename="../../accounts/EbayLoginDialog.cpp" line="+16"/>
        <source>Bei eBay Kleinanzeigen einloggen</source>
        <translation>Accedi a eBay Kleinanzeigen</translation>
    </message>
</context>
<context>
    <name>EbaySearchAgent</name>
    <message>
        <location filename="../../searchagents/EbaySearchAgent.cpp" line="+72"/>
        <source>Suchagenten</source>
        <translation>Agenti di ricerca</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Neues Suchergebnis</source>
        <translation>Nuovo risultato di ricerca</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Es wurden mehrere neue Suchergebnisse gefunden</source>
        <translation>Sono stati trovati diversi nuovi risultati di ricerca</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Die Suche bei %1 konnte nicht gelesen werden (keine oder eine fehlerhafte Antwort). Der Suchagent versucht es bei jedem Lauf weiter.</source>
        <translation>Impossibile leggere la ricerca su %1 (nessuna risposta o una risposta errata). L&apos;agente di ricerca riprova a ogni esecuzione.</translation>
    </message>
</context>
<context>
    <name>EbayTradingReplies</name>
    <message>
        <location filename="../../platforms/ebay/EbayTradingReplies.cpp" line="+111"/>
        <source>eBay meldet den Fehler %1</source>
        <translation>eBay segnala l&apos;errore %1</translation>
    </message>
</context>
<context>
    <name>EditAction</name>
    <message>
        <location filename="../../adops/EditAction.cpp" line="+207"/>
        <location line="+3"/>
        <source>Anzeigen werden aktualisiert...</source>
        <translation>Aggiornamento degli annunci...</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Anzeigen jetzt im Ausgang</source>
        <translation>Annunci ora in uscita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählen Anzeigen wurden zur Aktualisierung in den Anzeigenausgang verschoben</source>
        <translation>Gli annunci selezionati sono stati spostati negli annunci in uscita per l&apos;aggiornamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen werden aktualisiert</source>
        <translation>Aggiornamento annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählen Anzeigen wurden erneut zur Aktualisierung hinzugefügt</source>
        <translation>Gli annunci selezionati sono stati di nuovo aggiunti per l&apos;aggiornamento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abgebrochen: Die Änderungen sind gespeichert, aber keine der Anzeigen wurde zur Aktualisierung in den Anzeigenausgang übernommen; die Liste wird neu geladen.</source>
        <translation>Annullato: le modifiche sono salvate, ma nessuno degli annunci è stato spostato nella posta in uscita per l&apos;aggiornamento; l&apos;elenco viene ricaricato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ob die Anzeigen in den Anzeigenausgang übernommen wurden, lässt sich gerade nicht nachsehen; die Liste zeigt sie wie vor dem Speichern, bis sie neu geladen wird.</source>
        <translation>Al momento non è possibile verificare se gli annunci sono stati messi nella posta in uscita; l&apos;elenco li mostra come prima del salvataggio finché non viene ricaricato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Änderung konnte nicht in den Anzeigenausgang übernommen werden; keine der Anzeigen wurde verschoben.</source>
        <translation>Non è stato possibile trasferire la modifica nella posta in uscita degli annunci; nessun annuncio è stato spostato.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Die Verbindung zum Datenbankserver brach ab, bevor er die Übernahme in den Anzeigenausgang bestätigt hat; nachgesehen: %n Anzeige(n) sind im Anzeigenausgang, die Liste zeigt den gespeicherten Stand.</source>
        <translation>
            <numerusform>La connessione al server del database si è interrotta prima che confermasse lo spostamento nella posta in uscita; verificato: %n annuncio è nella posta in uscita, l&apos;elenco mostra lo stato salvato.</numerusform>
            <numerusform>La connessione al server del database si è interrotta prima che confermasse lo spostamento nella posta in uscita; verificato: %n annunci sono nella posta in uscita, l&apos;elenco mostra lo stato salvato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) werden gerade inseriert und wurden nicht erneut hinzugefügt</source>
        <translation>
            <numerusform>%n annuncio è in fase di pubblicazione e non è stato aggiunto di nuovo</numerusform>
            <numerusform>%n annunci sono in fase di pubblicazione e non sono stati aggiunti di nuovo</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Änderungen sind gespeichert, gehen aber nicht auf die Plattform: diese Anzeigen hat die Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden, und sie werden nicht erneut inseriert, damit sie nicht doppelt online gehen:

%1

Prüfe auf der Plattform, ob die Anzeige dort online ist. Mit &quot;Inserieren abbrechen&quot; gibst Du sie frei und legst sie in ihren Ordner zurück.</source>
        <translation>Le modifiche sono state salvate, ma non vengono inviate alla piattaforma: la piattaforma ha già accettato questi annunci, ma non è stato possibile salvarne l&apos;ID annuncio, e non verranno pubblicati di nuovo per evitare che vadano online due volte:

%1

Controlla sulla piattaforma se l&apos;annuncio è online. Con &quot;Annulla pubblicazione&quot; li sblocchi e li rimetti nella loro cartella.</translation>
    </message>
</context>
<context>
    <name>EditCategory</name>
    <message>
        <location filename="../../categories/EditCategory.ui" line="+14"/>
        <source>Neuer Ordner</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ordnername:</source>
        <translation>Nome della cartella:</translation>
    </message>
    <message>
        <location filename="../../categories/EditCategory.cpp" line="+11"/>
        <source>Ordner umbenennen</source>
        <translation>Rinomina cartella</translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <location filename="../../adops/EndAction.cpp" line="+144"/>
        <source>Sonderoptionen gefunden</source>
        <translation>Opzioni speciali trovate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In der Auswahl befinden sich Anzeigen, für die Sonderoptionen gebucht wurden. Diese gehen beim beenden verloren. Möchtest Du das wirklich?</source>
        <translation>La selezione contiene annunci per cui sono state acquistate opzioni speciali. Terminandoli, queste andranno perse. Vuoi davvero procedere?</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Der Verkauf von &quot;%1&quot; wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ sich nicht anlegen (%2).</source>
        <translation>La vendita di &quot;%1&quot; non è stata registrata: non è stato possibile creare la copia dell&apos;annuncio per la cartella delle vendite (%2).</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1: nicht beendet, die Anzeige wird gerade inseriert oder geprüft: %2</source>
        <translation>%1: non terminato, l&apos;annuncio è in pubblicazione o in verifica: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beende %1...</source>
        <translation>Chiusura di %1...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;account dell&apos;annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: nichts zu beenden, das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>%1: niente da terminare, l&apos;account dell&apos;annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: auf %2 nichts zu beenden, dort beendet das Programm keine Anzeigen</source>
        <translation>%1: niente da terminare su %2, il programma non termina annunci su questa piattaforma</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: auf %2 nichts zu beenden (%3) Beende die Anzeige dort selbst, falls sie noch online ist.</source>
        <translation>%1: niente da terminare su %2 (%3) Termina l&apos;annuncio direttamente sulla piattaforma, se è ancora online.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beenden auf %1 fehlgeschlagen: %2</source>
        <translation>Chiusura su %1 non riuscita: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>wurde auf %1 manuell beendet</source>
        <translation>è stato terminato manualmente su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>L&apos;annuncio è stato terminato su %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: nicht in &quot;Beendet&quot; abgelegt: %2</source>
        <translation>%1: non archiviato in &quot;Terminati&quot;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: nicht in den Verkaufsordner gelegt: %2</source>
        <translation>%1: non spostato nella cartella delle vendite: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: Der Verkauf wurde nicht eingetragen, weil die Anzeige nicht überall beendet wurde.</source>
        <translation>%1: la vendita non è stata registrata perché l&apos;annuncio non è stato terminato ovunque.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Beenden abgeschlossen</source>
        <translation>Chiusura completata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nichts zu beenden gab es hier:

%1</source>
        <translation>Non c&apos;era niente da terminare qui:

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nicht alles konnte erledigt werden:

%1</source>
        <translation>Non è stato possibile completare tutto:

%1</translation>
    </message>
</context>
<context>
    <name>EndAd</name>
    <message>
        <location filename="../../adops/EndAd.ui" line="+7"/>
        <source>Anzeigen beenden</source>
        <translation>Termina annunci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>War Deine Anzeige erfolgreich?</source>
        <translation>Il tuo annuncio ha avuto successo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ja, Artikel oder Leistung verkauft für</source>
        <translation>Sì, articolo o servizio venduto per</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mit welcher Konversation soll ich den Verkauf verknüpfen?</source>
        <translation>A quale conversazione devo collegare la vendita?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interessent</source>
        <translation>Interessato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>margin-left: 6px</source>
        <translation>margin-left: 6px</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeige nicht beenden, größere Stückzahl vorhanden</source>
        <translation>Non terminare l&apos;annuncio, disponibili più pezzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>margin-left: 6px; margin-top: 6px</source>
        <translation>margin-left: 6px; margin-top: 6px</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ware wird versendet</source>
        <translation>La merce viene spedita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empfänger</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Straße</source>
        <translation>Via</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Postleitzahl</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ort</source>
        <translation>Località</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Land</source>
        <translation>Paese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trackingnummer</source>
        <translation>Numero di tracciamento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auf welchen Plattformen soll die Anzeige gelöscht werden?</source>
        <translation>Su quali piattaforme va eliminato l&apos;annuncio?</translation>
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
        <translation>Germania</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>auf %1</source>
        <translation>su %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anderweitig verkauft</source>
        <translation>Venduto altrove</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Heute, %1</source>
        <translation>Oggi, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gestern, %1</source>
        <translation>Ieri, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorgestern, %1</source>
        <translation>L&apos;altro ieri, %1</translation>
    </message>
</context>
<context>
    <name>EnquiryActions</name>
    <message>
        <location filename="../EnquiryActions.cpp" line="+34"/>
        <source>Du benötigst ein %1 Konto, um Anfragen zu stellen. Klicke auf Einstellungen und füges eins hinzu</source>
        <translation>Ti serve un account %1 per inviare richieste. Clicca su Impostazioni e aggiungine uno</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Aus Spamschutzgründen kann nur eine Anfrage gleichzeitig gestellt werden.</source>
        <translation>Per protezione antispam si può inviare una sola richiesta alla volta.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+28"/>
        <source>Anfragen für diese Plattform werden derzeit noch nicht unterstüzt</source>
        <translation>Le richieste per questa piattaforma non sono ancora supportate</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Diese Anzeige wurde bereits gelöscht (ID: %1)</source>
        <translation>Questo annuncio è già stato eliminato (ID: %1)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Anfrage zu %1 wurde versendet</source>
        <translation>La richiesta su %1 è stata inviata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfrage gesendet</source>
        <translation>Richiesta inviata</translation>
    </message>
</context>
<context>
    <name>ExtendAction</name>
    <message>
        <location filename="../../adops/ExtendAction.cpp" line="+63"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;account dell&apos;annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Anzeige konnte auf %1 nicht verlängert werden</source>
        <translation>Impossibile prolungare l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>wurde auf %1 manuell verlängert</source>
        <translation>è stato prolungato manualmente su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 verlängert</source>
        <translation>L&apos;annuncio è stato prolungato su %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anzeige verlängern</source>
        <translation>Prolunga annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derzeit muss keine der ausgewählten Anzeigen verlängert werden</source>
        <translation>Al momento nessuno degli annunci selezionati deve essere prolungato</translation>
    </message>
</context>
<context>
    <name>FolderCategorySet</name>
    <message>
        <location filename="../../folders/FolderCategorySet.ui" line="+9"/>
        <location line="+9"/>
        <source>Kategoriezuweisung für diesen Ordner</source>
        <translation>Assegnazione categorie per questa cartella</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Du kannst hier Kategorien auswählen, die Anzeigen in diesem Ordner automatisch zugewiesen werden. Manuelle Zuweisungen werden damit nicht mehr berücksichtigt. Angelegte oder hereingezogene Anzeigen erhalten automatisch die ausgewählte Kategorie.</source>
        <translation>Qui puoi scegliere le categorie assegnate automaticamente agli annunci di questa cartella. Le assegnazioni manuali non vengono più considerate. Gli annunci creati o trascinati nella cartella ricevono automaticamente la categoria scelta.</translation>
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
        <translation>Le impostazioni predefinite sono state salvate, ma non applicate agli annunci della cartella.</translation>
    </message>
</context>
<context>
    <name>FolderCompressor</name>
    <message>
        <location filename="../../tools/FolderCompressor.cpp" line="+124"/>
        <source>Backup wurde erstellt</source>
        <translation>Backup creato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Backup wurde hier erstellt: %1 (%2)</source>
        <translation>Il backup è stato creato qui: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup fehlgeschlagen</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Backup konnte nicht erstellt werden: %1</source>
        <translation>Non è stato possibile creare il backup: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup beendet</source>
        <translation>Backup terminato</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Der Datenordner %1 ist nicht vorhanden</source>
        <translation>La cartella dei dati %1 non esiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+80"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+9"/>
        <source>Beginne Backup...</source>
        <translation>Avvio del backup...</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Die Datei %1 kann nicht angelegt werden: %2</source>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+11"/>
        <source>Das Archiv konnte nicht geschrieben werden: %1</source>
        <translation>Non è stato possibile scrivere l&apos;archivio: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Datenbank ist nicht erreichbar: %1</source>
        <translation>Il database non è raggiungibile: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Tabellen der MySQL Datenbank konnten nicht vollständig gelesen werden</source>
        <translation>Non è stato possibile leggere completamente le tabelle del database MySQL</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Für die Kopie der Datenbank fehlt ein temporärer Ordner</source>
        <translation>Manca una cartella temporanea per la copia del database</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location line="+33"/>
        <source>Die Datenbank konnte nicht kopiert werden: %1</source>
        <translation>Non è stato possibile copiare il database: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Der Ordner %1 ist nicht vorhanden</source>
        <translation>La cartella %1 non esiste</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>Sichere %1...</source>
        <translation>Salvataggio di %1...</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+123"/>
        <source>Das Programm wurde beendet</source>
        <translation>Il programma è stato chiuso</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>Non è stato possibile leggere %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 konnte nicht gesichert werden: %2</source>
        <translation>Non è stato possibile salvare %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Wiederherstellung</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Wiederherstellung wurde temporär durchgeführt</source>
        <translation>Il ripristino è stato eseguito temporaneamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Wiederherstellung ist fehlgeschlagen</source>
        <translation>Il ripristino non è riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederherstellung fehlgeschlagen</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederherstellung beendet</source>
        <translation>Ripristino terminato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Sicherung %1 ist nicht vorhanden</source>
        <translation>Il backup %1 non esiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Ordner %1 kann nicht angelegt werden</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Sicherung %1 ist nicht lesbar: %2</source>
        <translation>Il backup %1 non è leggibile: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+84"/>
        <source>Wiederherstellung...</source>
        <translation>Ripristino in corso...</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Die Sicherung ist unvollständig oder beschädigt: %1</source>
        <translation>Il backup è incompleto o danneggiato: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <location line="+9"/>
        <source>Die Sicherung ist beschädigt: %1</source>
        <translation>Il backup è danneggiato: %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+26"/>
        <source>Die Sicherung enthält einen unzulässigen Pfad: %1</source>
        <translation>Il backup contiene un percorso non consentito: %1</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+63"/>
        <location filename="../../tools/MySqlTableDump.cpp" line="+93"/>
        <source>%1 kann nicht angelegt werden: %2</source>
        <translation>Impossibile creare %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <source>%1 konnte nicht entpackt werden: %2</source>
        <translation>Impossibile estrarre %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Sicherung enthält keine Tabellen der MySQL Datenbank</source>
        <translation>Il backup non contiene tabelle del database MySQL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Sicherung enthält keine Datenbank</source>
        <translation>Il backup non contiene un database</translation>
    </message>
    <message>
        <location filename="../../tools/MySqlTableDump.cpp" line="-14"/>
        <source>Sichere Tabelle %1</source>
        <translation>Salvataggio della tabella %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sichere Tabelle %1 (%2/%3)</source>
        <translation>Salvataggio della tabella %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Tabelle %1 konnte nicht vollständig gelesen werden</source>
        <translation>Non è stato possibile leggere completamente la tabella %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>%1 konnte nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <location filename="../../folders/FolderModel.cpp" line="+20"/>
        <source>(Inaktiv)</source>
        <translation>(Inattivo)</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Die Ergebnisse dieses Suchagenten liegen in einem Ordner, der bereits belegt ist (%1). Der Suchagent kann nicht verschoben oder gelöscht werden.</source>
        <translation>I risultati di questo agente di ricerca si trovano in una cartella già occupata (%1). L&apos;agente di ricerca non può essere spostato né eliminato.</translation>
    </message>
    <message>
        <location line="+309"/>
        <source>Alle Konten wurden synchronsiert (%1,%2)</source>
        <translation>Tutti gli account sono stati sincronizzati (%1,%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronisierung</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schnittstellen</source>
        <translation>Interfacce negozio</translation>
    </message>
    <message>
        <location filename="../../folders/FolderModelDrops.cpp" line="+256"/>
        <source>Verschiebe Anzeigen...</source>
        <translation>Spostamento degli annunci...</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Die Anzeigen konnten nicht verschoben werden. Es wurde nichts verschoben; Liste und Ordner zeigen den gespeicherten Stand.</source>
        <translation>Non è stato possibile spostare gli annunci. Non è stato spostato nulla; elenco e cartelle mostrano lo stato salvato.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ob die Anzeigen verschoben wurden, lässt sich gerade nicht nachsehen. Liste und Ordner zeigen den Stand vor dem Verschieben, bis sie neu geladen werden; bitte verschiebe erst danach erneut.</source>
        <translation>Al momento non è possibile verificare se gli annunci sono stati spostati. Elenco e cartelle mostrano lo stato precedente allo spostamento finché non vengono ricaricati; sposta di nuovo solo dopo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Anzeigen wurden nicht verschoben: die Verbindung zum Datenbankserver brach ab, bevor er das Verschieben bestätigt hat; nachgesehen: nichts davon ist gespeichert. Liste und Ordner zeigen den gespeicherten Stand, bitte verschiebe die Anzeigen erneut.</source>
        <translation>Gli annunci non sono stati spostati: la connessione al server del database si è interrotta prima che confermasse lo spostamento; verificato: nulla è stato salvato. L&apos;elenco e le cartelle mostrano lo stato salvato; sposta di nuovo gli annunci.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Verschiebe Anzeigen</source>
        <translation>Spostamento annunci</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Erledigt</source>
        <translation>Fatto</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Nur aktive Anzeigen können in einen Ordner unter „Aktiv“ verschoben werden. %n Anzeige(n) wurden deshalb nicht verschoben.</source>
        <translation>
            <numerusform>Solo gli annunci attivi possono essere spostati in una cartella sotto “Attivi”. Per questo %n annuncio non è stato spostato.</numerusform>
            <numerusform>Solo gli annunci attivi possono essere spostati in una cartella sotto “Attivi”. Per questo %n annunci non sono stati spostati.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Abgebrochen: keine der Anzeigen wurde verschoben; Liste und Ordner zeigen den gespeicherten Stand.</source>
        <translation>Annullato: nessuno degli annunci è stato spostato; l&apos;elenco e le cartelle mostrano lo stato salvato.</translation>
    </message>
</context>
<context>
    <name>FolderTransaction</name>
    <message>
        <location filename="../../db/FolderSql.cpp" line="+29"/>
        <source>keine Verbindung zur Datenbank</source>
        <translation>nessuna connessione al database</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+33"/>
        <source>Datensatz konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare il record: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>die Änderung wurde zurückgenommen</source>
        <translation>la modifica è stata annullata</translation>
    </message>
</context>
<context>
    <name>FolderTreeBuilder</name>
    <message>
        <location filename="../../folders/FolderTreeBuilder.cpp" line="+106"/>
        <location line="+101"/>
        <source>(Inaktiv)</source>
        <translation>(Inattivo)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Kleinanzeigen</source>
        <translation>Annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktiv</source>
        <translation>Attivi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reserviert</source>
        <translation>Riservati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beendet</source>
        <translation>Terminati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkauft</source>
        <translation>Venduti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf Zahlung warten</source>
        <translation>In attesa di pagamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf Abholung warten</source>
        <translation>In attesa di ritiro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bezahlt, versenden</source>
        <translation>Pagati, da spedire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abgeschlossen</source>
        <translation>Conclusi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abgebrochen</source>
        <translation>Annullati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigenausgang</source>
        <translation>Annunci in uscita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Geplant</source>
        <translation>Pianificati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nachrichten</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Vorlagen</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchagent</source>
        <translation>Agente di ricerca</translation>
    </message>
</context>
<context>
    <name>FolderTreeController</name>
    <message>
        <location filename="../../folders/FolderTreeActions.cpp" line="+44"/>
        <source>Ob der Ordner „%1“ gespeichert ist, lässt sich gerade nicht nachsehen. Der Ordnerbaum zeigt den gespeicherten Stand nach einem Neustart; ändere den Ordner erst danach erneut, damit es ihn nicht doppelt gibt.</source>
        <translation>Al momento non è possibile verificare se la cartella “%1” è stata salvata. L&apos;albero delle cartelle mostra lo stato salvato dopo un riavvio; modifica di nuovo la cartella solo dopo, così non esisterà due volte.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Der Ordner „%1“ wurde nicht angelegt: die Verbindung zum Datenbankserver brach ab, nachgesehen: er ist nicht gespeichert. Bitte lege ihn erneut an.</source>
        <translation>La cartella “%1” non è stata creata: la connessione al server del database si è interrotta, verificato: non è salvata. Creala di nuovo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner „%1“ konnte nicht angelegt werden.</source>
        <translation>Non è stato possibile creare la cartella “%1”.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Der Ordner „%1“ wurde nicht umbenannt: die Verbindung zum Datenbankserver brach ab, nachgesehen: der Name ist nicht gespeichert. Bitte benenne ihn erneut um.</source>
        <translation>La cartella “%1” non è stata rinominata: la connessione al server del database si è interrotta, verificato: il nome non è salvato. Rinominala di nuovo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Ordner „%1“ konnte nicht umbenannt werden.</source>
        <translation>Non è stato possibile rinominare la cartella “%1”.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Ob der Ordner leer ist, lässt sich gerade nicht lesen; er wurde nicht gelöscht.</source>
        <translation>Al momento non è possibile leggere se la cartella è vuota; non è stata eliminata.</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden, er bleibt unverändert erhalten.</source>
        <translation>Non è stato possibile eliminare la cartella “%1”; resta invariata.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Ob der Ordner „%1“ gelöscht wurde, lässt sich gerade nicht nachsehen. Der Ordnerbaum zeigt ihn, bis er neu geladen wird; bitte lösche ihn erst danach erneut.</source>
        <translation>Al momento non è possibile verificare se la cartella «%1» è stata eliminata. L&apos;albero delle cartelle la mostra finché non viene ricaricato; eliminala di nuovo solo dopo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Ordner „%1“ wurde nicht gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er das Löschen bestätigt hat; nachgesehen: er ist unverändert erhalten.</source>
        <translation>La cartella «%1» non è stata eliminata: la connessione al server del database si è interrotta prima che confermasse l&apos;eliminazione; verificato: è rimasta invariata.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Der Ordner „%1“ ist gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er das Löschen bestätigt hat; nachgesehen: das Löschen ist gespeichert.</source>
        <translation>La cartella «%1» è stata eliminata: la connessione al server del database si è interrotta prima che confermasse l&apos;eliminazione; verificato: l&apos;eliminazione è salvata.</translation>
    </message>
</context>
<context>
    <name>HoldRelease</name>
    <message>
        <location filename="../../adops/HoldRelease.cpp" line="+67"/>
        <source>Diese Anzeigen hat der Arbeitsplatz &quot;%1&quot; zum Inserieren übernommen und nicht abgeschlossen:

%2

Brich nur ab, wenn das Programm dort nicht mehr läuft. Prüfe danach auf der Plattform, ob die Anzeige schon online ist, bevor Du sie erneut inserierst. Trotzdem abbrechen?</source>
        <translation>La postazione &quot;%1&quot; ha preso questi annunci per pubblicarli e non ha finito:

%2

Annulla solo se il programma non è più in esecuzione lì. Poi verifica sulla piattaforma se l&apos;annuncio è già online prima di pubblicarlo di nuovo. Annullare comunque?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diese Anzeigen hat der Arbeitsplatz &quot;%1&quot; zum Inserieren übernommen und nicht abgeschlossen:

%2

Gib sie nur frei, wenn das Programm dort nicht mehr läuft. Prüfe auf der Plattform, ob die Anzeige schon online ist, bevor Du sie erneut inserierst. Trotzdem freigeben?</source>
        <translation>La postazione &quot;%1&quot; ha preso questi annunci per pubblicarli e non ha finito:

%2

Sbloccali solo se il programma non è più in esecuzione lì. Verifica sulla piattaforma se l&apos;annuncio è già online prima di pubblicarlo di nuovo. Sbloccare comunque?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Diese Anzeigen hat die Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden:

%1

Wenn Du abbrichst, werden sie wieder in ihren ursprünglichen Ordner gelegt und nicht erneut inseriert. Prüfe danach auf der Plattform, ob die Anzeige dort online ist, und beende sie dort, wenn Du sie nicht mehr brauchst. Trotzdem abbrechen?</source>
        <translation>La piattaforma ha già accettato questi annunci, ma non è stato possibile salvarne l&apos;ID annuncio:

%1

Se annulli, verranno rimessi nella loro cartella originale e non verranno pubblicati di nuovo. Controlla poi sulla piattaforma se l&apos;annuncio è online e, se non ti serve più, terminalo lì. Annullare comunque?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diese Anzeigen sind zurückgehalten, denn die Plattform hat sie angenommen, ohne dass ihre Nummer hier gespeichert werden konnte:

%1

Wenn Du sie freigibst, bleiben sie, wo sie sind, mit den hier gespeicherten Nummern, und es wird nichts gesendet. Prüfe auf der Plattform, welche der genannten Anzeigen online sind, und beende dort die überzählige. Trotzdem freigeben?</source>
        <translation>Questi annunci sono trattenuti perché la piattaforma li ha accettati senza che il loro numero potesse essere memorizzato qui:

%1

Se li sblocchi, restano dove sono con i numeri memorizzati qui e non viene inviato nulla. Verifica sulla piattaforma quali degli annunci indicati sono online e termina lì quello in più. Sbloccare comunque?</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Die Anzeige konnte nicht freigegeben werden: %1</source>
        <translation>Non è stato possibile sbloccare l&apos;annuncio: %1</translation>
    </message>
</context>
<context>
    <name>HttpHelpers</name>
    <message>
        <location filename="../../common/HttpHelpers.cpp" line="+211"/>
        <source>Die komprimierte Antwort von %1 ist beschädigt</source>
        <translation>La risposta compressa di %1 è danneggiata</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Die Rückgabe konnte nicht gelesen werden: %1</source>
        <translation>Non è stato possibile leggere la risposta: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Rückgabe ist kein gültiges Objekt</source>
        <translation>La risposta non è un oggetto valido</translation>
    </message>
    <message>
        <location filename="../../common/ReplyBody.cpp" line="+176"/>
        <source>Die Antwort von %1 ist zu groß (mehr als %2 MB) und wurde verworfen</source>
        <translation>La risposta di %1 è troppo grande (più di %2 MB) ed è stata scartata</translation>
    </message>
</context>
<context>
    <name>IApi</name>
    <message>
        <location filename="../../platforms/IApi.h" line="+213"/>
        <source>Pausieren wird von dieser Plattform nicht unterstützt.</source>
        <translation>Questa piattaforma non supporta la messa in pausa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fortsetzen wird von dieser Plattform nicht unterstützt.</source>
        <translation>Questa piattaforma non supporta la riattivazione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beenden wird von dieser Plattform nicht unterstützt.</source>
        <translation>Questa piattaforma non supporta la chiusura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verlängern wird von dieser Plattform nicht unterstützt.</source>
        <translation>Questa piattaforma non supporta il prolungamento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachrichten werden von dieser Plattform nicht unterstützt.</source>
        <translation>Questa piattaforma non supporta i messaggi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einstellen wird von dieser Plattform nicht unterstützt.</source>
        <translation>Questa piattaforma non supporta la pubblicazione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Lesen der Anzeigen wird von dieser Plattform nicht unterstützt.</source>
        <translation>Questa piattaforma non supporta la lettura degli annunci.</translation>
    </message>
</context>
<context>
    <name>ImageCleaner</name>
    <message>
        <location filename="../../tools/AdDataJobs.cpp" line="+274"/>
        <source>Plattformkategorien</source>
        <translation>Categorie delle piattaforme</translation>
    </message>
    <message>
        <location line="-232"/>
        <location line="+14"/>
        <source>Suche Dubletten...</source>
        <translation>Ricerca dei duplicati...</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+198"/>
        <location filename="../../tools/PictureCleanupJobs.cpp" line="+244"/>
        <source>Suche beendet</source>
        <translation>Ricerca terminata</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+3"/>
        <location line="+7"/>
        <source>Dubletten-Finder</source>
        <translation>Ricerca duplicati</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>%1 Anzeigen sind mögliche Dubletten, rufe den Filter &quot;Mögliche Dubletten&quot; auf und prüfe die Ergebnisse</source>
        <translation>%1 annunci sono possibili duplicati, apri il filtro &quot;Possibili duplicati&quot; e controlla i risultati</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es wurden keine Dubletten gefunden, alles in Ordnung!</source>
        <translation>Nessun duplicato trovato, tutto a posto!</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+78"/>
        <location line="+47"/>
        <source>Stelle Verbindungen her...</source>
        <translation>Creazione dei collegamenti...</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+1"/>
        <location line="+97"/>
        <location line="+3"/>
        <source>Zuordnung beendet</source>
        <translation>Collegamento terminato</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Die Anzeigen konnten nicht gelesen werden: %1</source>
        <translation>Impossibile leggere gli annunci: %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>%1 Anzeige(n) wurden erfolgreich zugeordnet</source>
        <translation>%1 annuncio/i collegati correttamente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Suche Ordnerzuweisungen...</source>
        <translation>Ricerca delle assegnazioni alle cartelle...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Korrigiere...</source>
        <translation>Correzione in corso...</translation>
    </message>
    <message>
        <location filename="../../tools/OnlineAdCheck.cpp" line="+112"/>
        <location line="+57"/>
        <source>Fertig</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Es ist kein aktives Konto vorhanden</source>
        <translation>Non è presente alcun account attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Konten konnten nicht gelesen werden, keine Anzeige wurde geprüft, ihr Zustand bleibt unverändert.</source>
        <translation>Non è stato possibile leggere gli account; nessun annuncio è stato controllato e il loro stato resta invariato.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Prüfe %1</source>
        <translation>Controllo di %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 der ausgewählten Anzeigen konnten nicht geprüft werden, ihr Zustand bleibt unverändert</source>
        <translation>%1 degli annunci selezionati non è stato possibile controllarli, il loro stato resta invariato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alle ausgewählten Anzeigen wurden auf Aktualität geprüft</source>
        <translation>Tutti gli annunci selezionati sono stati controllati</translation>
    </message>
    <message>
        <location filename="../../tools/PictureCleanupJobs.cpp" line="-107"/>
        <location line="+30"/>
        <location line="+11"/>
        <location line="+45"/>
        <source>Aufräumen</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Der Ordner Kalvento_Trash auf Deinem Desktop kann nicht angelegt werden</source>
        <translation>Impossibile creare la cartella Kalvento_Trash sul desktop</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <location line="+58"/>
        <source>Räume auf...</source>
        <translation>Pulizia in corso...</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+10"/>
        <location line="+46"/>
        <source>Aufräumen beendet</source>
        <translation>Pulizia terminata</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Das Verzeichnis konnte nicht gefunden werden</source>
        <translation>Impossibile trovare la cartella</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Bildnamen konnten nicht aus der Datenbank gelesen werden, es wurde nichts verschoben</source>
        <translation>Impossibile leggere i nomi delle immagini dal database, non è stato spostato nulla</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Prüfe %1...</source>
        <translation>Controllo di %1...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 unnötige Daten wurden in Kalvento_Trash auf Deinem Desktop verschoben</source>
        <translation>%1 file non necessari sono stati spostati in Kalvento_Trash sul desktop</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Suche Dateien...</source>
        <translation>Ricerca dei file...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Anzeigenmarkierung</source>
        <translation>Contrassegno degli annunci</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 Anzeigen mit fehlenden Bildern wurden &quot;GELB&quot; markiert</source>
        <translation>%1 annunci con immagini mancanti sono stati contrassegnati in &quot;GIALLO&quot;</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <location filename="../../widgets/InputDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Finestra</translation>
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
        <translation>Ripeti password</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Passwörter stimmen nicht überein, bitte prüfen</source>
        <translation>Le password non coincidono, controlla</translation>
    </message>
</context>
<context>
    <name>InputTextDialog</name>
    <message>
        <location filename="../../widgets/InputTextDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deine Eingabe</source>
        <translation>Il tuo testo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notiz löschen</source>
        <translation>Elimina nota</translation>
    </message>
</context>
<context>
    <name>ItemListControls</name>
    <message>
        <location filename="../../adlist/ItemListControls.cpp" line="+30"/>
        <source>Startzeit</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endzeit</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+381"/>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <location line="-380"/>
        <location line="+380"/>
        <source>Besucher</source>
        <translation>Visitatori</translation>
    </message>
    <message>
        <location line="-379"/>
        <location line="+379"/>
        <source>Beobachter</source>
        <translation>Osservatori</translation>
    </message>
    <message>
        <location line="-378"/>
        <source>Anzeigentitel</source>
        <translation>Titolo annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+119"/>
        <location line="+23"/>
        <source>Markierung</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Erstelldatum</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+381"/>
        <source>Anfragen</source>
        <translation>Richieste</translation>
    </message>
    <message>
        <location line="-380"/>
        <source>Startzeitplanung</source>
        <translation>Pianificazione ora di inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufsdatum</source>
        <translation>Data di vendita</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+27"/>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Lila</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Mit Nachrichten</source>
        <translation>Con messaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Beobachter</source>
        <translation>Con osservatori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Noch nicht online</source>
        <translation>Non ancora online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bereits online</source>
        <translation>Già online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestand &lt;= 0</source>
        <translation>Giacenza &lt;= 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0 (nicht online)</source>
        <translation>Giacenza &gt; 0 (non online)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0</source>
        <translation>Giacenza &gt; 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Verbindung</source>
        <translation>Senza collegamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen mit Sonderoptionen</source>
        <translation>Annunci con opzioni speciali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inaktive Plattformen</source>
        <translation>Piattaforme inattive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mögliche Dubletten</source>
        <translation>Possibili duplicati</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keine Markierung</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Anzeigen detailliert darstellen</source>
        <translation>Vista dettagliata degli annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen kompakt darstellen</source>
        <translation>Vista compatta degli annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alles markieren</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Aufsteigend (A..Z)</source>
        <translation>Crescente (A..Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absteigend (Z..A)</source>
        <translation>Decrescente (Z..A)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Marker bearbeiten...</source>
        <translation>Modifica etichette...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ohne Markierung</source>
        <translation>Senza etichetta</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Sortiert nach %1 %2</source>
        <translation>Ordinati per %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>absteigend</source>
        <translation>decrescente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>aufsteigend</source>
        <translation>crescente</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Anzeige bearbeiten</source>
        <translation>Modifica annuncio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gebündelt bearbeiten</source>
        <translation>Modifica in blocco</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>Für die Änderung der Darstellung muss das Programm neu gestartet werden</source>
        <translation>Per cambiare la visualizzazione il programma deve essere riavviato</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Titel</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plattformen</source>
        <translation>Piattaforme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nummer</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start/Ende</source>
        <translation>Inizio/Fine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Freifeld %1</source>
        <translation>Campo libero %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notizen</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Menge</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Anzeigenübersicht</source>
        <translation>Panoramica annunci</translation>
    </message>
</context>
<context>
    <name>ItemListDelegate</name>
    <message>
        <location filename="../../adlist/ItemListDelegate.cpp" line="+613"/>
        <source>Anzeige kann verlängert werden</source>
        <translation>L&apos;annuncio può essere prolungato</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Anzeige nicht mehr verfügbar</source>
        <translation>Annuncio non più disponibile</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Online seit %1</source>
        <translation>Online dal %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>, bezahlt am </source>
        <translation>, pagato il </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, versendet am </source>
        <translation>, spedito il </translation>
    </message>
</context>
<context>
    <name>ItemListReader</name>
    <message>
        <location filename="../../adlist/ItemListReader.cpp" line="+28"/>
        <source>Die Verbindung zum Datenbankserver ist nicht offen.</source>
        <translation>La connessione al server del database non è aperta.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Die Datenbank hat die Abfrage ohne Meldung abgelehnt.</source>
        <translation>Il database ha rifiutato la query senza messaggio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datenbank hat die Abfrage abgelehnt (Fehler %1).</source>
        <translation>Il database ha rifiutato la query (errore %1).</translation>
    </message>
</context>
<context>
    <name>ItemListWidget</name>
    <message>
        <location filename="../../adlist/ItemListWidget.cpp" line="+449"/>
        <source>Die Anzeigen konnten nicht aus der Datenbank gelesen werden, die Liste ist deshalb leer oder unvollständig. Es wurde nichts gelöscht.

Meldung der Datenbank: %1</source>
        <translation>Non è stato possibile leggere gli annunci dal database, perciò l’elenco è vuoto o incompleto. Non è stato eliminato nulla.

Messaggio del database: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Die Ansicht wurde nach %1 gefiltert und ergab %2 Treffer</source>
        <translation>La vista è stata filtrata per %1 e ha dato %2 risultati</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>%1 Anzeige(n), %2 markiert  |  Gesamtwert: %3€, markiert: %4€</source>
        <translation>%1 annuncio/i, %2 selezionati  |  valore totale: %3€, selezionati: %4€</translation>
    </message>
</context>
<context>
    <name>ItemRowFiller</name>
    <message>
        <location filename="../../adlist/ItemRowFiller.cpp" line="+102"/>
        <source>endet am %1</source>
        <translation>termina il %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>eingelesen: %1</source>
        <translation>acquisito: %1</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Angefragt am %1 vom Konto %2</source>
        <translation>Richiesto il %1 dall&apos;account %2</translation>
    </message>
</context>
<context>
    <name>MAC_APPLICATION_MENU</name>
    <message>
        <location filename="../LanguageLoader.cpp" line="+32"/>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide %1</source>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Others</source>
        <translation>Nascondi altri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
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
        <translation>Nascondi</translation>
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
        <translation>Non letti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markiert oder angefragt</source>
        <translation>Contrassegnati o richiesti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verfügbar</source>
        <translation>Disponibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht verfügbar</source>
        <translation>Non disponibili</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Suchst Du etwas?</source>
        <translation>Cerchi qualcosa?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Text suchen</source>
        <translation>Cerca nel testo</translation>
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
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige zurücksetzen</source>
        <translation>Reimposta annuncio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ansicht</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textdarstellung</source>
        <translation>Visualizzazione testo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extras</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wartung</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neue Anzeige...</source>
        <translation>Nuovo annuncio...</translation>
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
        <translation>Nuovo agente di ricerca...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importieren...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportieren...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../MainWindowStartup.cpp" line="+718"/>
        <source>Alle Konten aktualisieren</source>
        <translation>Aggiorna tutti gli account</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausschneiden</source>
        <translation>Taglia</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einfügen</source>
        <translation>Incolla</translation>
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
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchen und ersetzen</source>
        <translation>Cerca e sostituisci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alles markieren</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Ausgang legen</source>
        <translation>Metti in uscita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reserviert</source>
        <translation>Riservati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verlängern</source>
        <translation>Prolunga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden / Verkauft</source>
        <translation>Termina / Venduto</translation>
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
        <translation>Pianifica ora di inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auswahl aus der Datenbank entfernen</source>
        <translation>Rimuovi la selezione dal database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige über Schnittstelle abgleichen</source>
        <translation>Allinea l&apos;annuncio tramite l&apos;interfaccia negozio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+66"/>
        <source>Anfrage stellen</source>
        <translation>Invia richiesta</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Anzeige auf Aktualität prüfen</source>
        <translation>Verifica se l&apos;annuncio è ancora online</translation>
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
        <translation>Mostra barra degli strumenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbar verkleinern</source>
        <translation>Riduci barra degli strumenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statusbar anzeigen</source>
        <translation>Mostra barra di stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktivitäten anzeigen</source>
        <translation>Mostra attività</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen kompakt darstellen</source>
        <translation>Vista compatta degli annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen detailliert darstellen</source>
        <translation>Vista dettagliata degli annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftgröße vergrößern</source>
        <translation>Testo più grande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftgröße verkleinern</source>
        <translation>Testo più piccolo</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Neuste Beta installieren...</source>
        <translation>Installa l&apos;ultima beta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe zum Kalvento</source>
        <translation>Guida di Kalvento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalvento Webseite...</source>
        <translation>Sito web di Kalvento...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenschutz</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank sichern</source>
        <translation>Backup del database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank wiederherstellen</source>
        <translation>Ripristina database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenverzeichnis öffnen</source>
        <translation>Apri cartella dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dubletten-Finder</source>
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Suchagenten leeren</source>
        <translation>Svuota tutti gli agenti di ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank aufräumen</source>
        <translation>Ripulisci database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht mehr genutzte Bilder aufräumen</source>
        <translation>Elimina immagini non più usate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen mit fehlenden Bildern markieren</source>
        <translation>Contrassegna annunci con immagini mancanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SKU Verbindungen herstellen</source>
        <translation>Collega SKU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plattformkategorien der Vorlagen übernehmen</source>
        <translation>Applica le categorie piattaforma dei modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung der Vorlagen übernehmen</source>
        <translation>Applica la descrizione dei modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Änderungsdatum der Auswahl zurücksetzen</source>
        <translation>Reimposta data di modifica della selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnittstellen zurücksetzen</source>
        <translation>Reimposta interfacce negozio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supportanweisung...</source>
        <translation>Istruzioni di assistenza...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQL Befehl ausführen...</source>
        <translation>Esegui comando SQL...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ActionState.cpp" line="+33"/>
        <source>Als Vorlage</source>
        <translation>Come modello</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeige bearbeiten</source>
        <translation>Modifica annuncio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zusammenführen</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Browser anzeigen</source>
        <translation>Mostra nel browser</translation>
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
        <translation>Conversazioni sull&apos;annuncio...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als gesehen markieren</source>
        <translation>Segna come visto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diesen Anbieter überwachen</source>
        <translation>Monitora questo venditore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Rot</source>
        <translation>Rosso</translation>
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
        <translation>Blu</translation>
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
        <translation>Verde</translation>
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
        <translation>Viola</translation>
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
        <translation>Giallo</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Markierung</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marker bearbeiten...</source>
        <translation>Modifica etichette...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-17"/>
        <location line="+44"/>
        <source>Neuer Ordner</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-42"/>
        <source>Suche bearbeiten</source>
        <translation>Modifica ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+1"/>
        <location line="+316"/>
        <source>Suchagent aktivieren</source>
        <translation>Attiva agente di ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-314"/>
        <source>Alle Agenten im Ordner aktivieren</source>
        <translation>Attiva tutti gli agenti nella cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Alle Agenten im Ordner deaktivieren</source>
        <translation>Disattiva tutti gli agenti nella cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <location line="+302"/>
        <source>Diesen Agenten als gesehen markieren</source>
        <translation>Segna questo agente come visto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="-300"/>
        <source>Suche im Browser anzeigen</source>
        <translation>Mostra la ricerca nel browser</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+1"/>
        <source>Umbenennen</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Plattformkategorien...</source>
        <translation>Categorie piattaforma...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../MainWindowStartup.cpp" line="+8"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+2"/>
        <source>Schnittstelle synchronisieren</source>
        <translation>Sincronizza interfaccia negozio</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../folders/FolderTreeController.cpp" line="+3"/>
        <source>Private Nachricht senden</source>
        <translation>Invia messaggio privato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neue Besucher anzeigen</source>
        <translation>Mostra nuovi visitatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Beobachter anzeigen</source>
        <translation>Mostra nuovi osservatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Suchergebnisse anzeigen</source>
        <translation>Mostra nuovi risultati di ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste leeren</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeit</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endzeit</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Besucher</source>
        <translation>Visitatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beobachter</source>
        <translation>Osservatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigentitel</source>
        <translation>Titolo annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markierung</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erstelldatum</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anfragen</source>
        <translation>Richieste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeitplanung</source>
        <translation>Pianificazione ora di inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkaufsdatum</source>
        <translation>Data di vendita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufsteigend (A..Z)</source>
        <translation>Crescente (A..Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absteigend (Z..A)</source>
        <translation>Decrescente (Z..A)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ohne Markierung</source>
        <translation>Senza etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Nachrichten</source>
        <translation>Con messaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Beobachter</source>
        <translation>Con osservatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noch nicht online</source>
        <translation>Non ancora online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bereits online</source>
        <translation>Già online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &lt;= 0</source>
        <translation>Giacenza &lt;= 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0 (nicht online)</source>
        <translation>Giacenza &gt; 0 (non online)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestand &gt; 0</source>
        <translation>Giacenza &gt; 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ohne Verbindung</source>
        <translation>Senza collegamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen mit Sonderoptionen</source>
        <translation>Annunci con opzioni speciali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inaktive Plattformen</source>
        <translation>Piattaforme inattive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mögliche Dubletten</source>
        <translation>Possibili duplicati</translation>
    </message>
    <message>
        <location filename="../ActionState.cpp" line="-94"/>
        <source>%1 Nachricht(en), %2 markiert</source>
        <translation>%1 messaggio/i, %2 selezionati</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Archivieren</source>
        <translation>Archivia</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Inserierte Anzeigen dieser Vorlage...</source>
        <translation>Annunci pubblicati da questo modello...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Erneut probieren</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In Anzeigenausgang legen</source>
        <translation>Metti negli annunci in uscita</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Link kopieren</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fortsetzen</source>
        <translation>Riattiva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reservieren</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duplizieren</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Planung aufheben</source>
        <translation>Annulla pianificazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inserieren abbrechen</source>
        <translation>Annulla pubblicazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auswahl löschen</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="+104"/>
        <source>200 Anzeigen</source>
        <translation>200 annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>500 Anzeigen</source>
        <translation>500 annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1000 Anzeigen</source>
        <translation>1000 annunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Anzeigen</source>
        <translation>Tutti gli annunci</translation>
    </message>
    <message>
        <location filename="../MainWindowView.cpp" line="+70"/>
        <source>Das ist zu groß, kann man kaum noch lesen</source>
        <translation>È troppo grande, quasi illeggibile</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Das ist zu klein, kann man kaum noch lesen</source>
        <translation>È troppo piccolo, quasi illeggibile</translation>
    </message>
    <message>
        <location filename="../MainWindowStartup.cpp" line="-567"/>
        <source>Warte kurz, Kalvento startet...</source>
        <translation>Un attimo, Kalvento si sta avviando...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die SSL Unterstützung ist nicht verfügbar, bitte wende Dich an den Support</source>
        <translation>Il supporto SSL non è disponibile, contatta l&apos;assistenza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lade Grundeinstellungen...</source>
        <translation>Caricamento impostazioni di base...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Konfiguriere Datenbank...</source>
        <translation>Configurazione database...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Räume Datenbank auf...</source>
        <translation>Pulizia database...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lade Ordnerstruktur...</source>
        <translation>Caricamento struttura cartelle...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lade Aktivitäten...</source>
        <translation>Caricamento attività...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Aktualisiere...</source>
        <translation>Aggiornamento...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lade Anzeigenübersicht...</source>
        <translation>Caricamento panoramica annunci...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lade Nachrichtenbereich...</source>
        <translation>Caricamento area messaggi...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Lade Community...</source>
        <translation>Caricamento community...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Starte Timer...</source>
        <translation>Avvio timer...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trete Community bei...</source>
        <translation>Accesso alla community...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Konten konnten beim Start nicht gelesen werden; die Einstellungen öffnen sich darum nicht von selbst.</source>
        <translation>Non è stato possibile leggere gli account all&apos;avvio, perciò le impostazioni non si aprono da sole.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Los geht&apos;s...</source>
        <translation>Si parte...</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+73"/>
        <source>Es konnte keine Verbindung zur Datenbank hergestellt werden %1</source>
        <translation>Impossibile connettersi al database %1</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Schwerwiegender Fehler beim Datenpfad</source>
        <translation>Errore grave nel percorso dei dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der hinterlegte Datenpfad &quot;%1&quot; ist nicht vorhanden. Klicke auf Wiederholen, um die Verbindung erneut herzustellen. Ein Klick auf &quot;Abbrechen&quot; nutzt das Standardverzeichnis und setzt die Einstellung zurück</source>
        <translation>Il percorso dati memorizzato &quot;%1&quot; non esiste. Fai clic su Riprova per riconnetterti. Un clic su &quot;Interrompi&quot; usa la cartella standard e reimposta l&apos;impostazione</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Datenpfad wurde auf den Standard zurückgesetzt. Prüfe ggf. Deine Einstellungen.</source>
        <translation>Il percorso dati è stato reimpostato a quello standard. Controlla le tue impostazioni.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Räume auf...</source>
        <translation>Pulizia...</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Alle Konten aktualisieren (läuft...)</source>
        <translation>Aggiorna tutti gli account (in corso...)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schnittstelle synchronisieren (läuft...)</source>
        <translation>Sincronizza interfaccia negozio (in corso...)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Es gibt kein aktives Konto, das aktualisiert werden könnte. Aktiviere ein Konto in den Einstellungen unter „Konten“.</source>
        <translation>Non c&apos;è nessun account attivo da aggiornare. Attiva un account nelle impostazioni alla voce “Account”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aktualisierung</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Konten werden jetzt vollständig aktualisiert</source>
        <translation>Tutti gli account vengono ora aggiornati completamente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Es ist keine aktive Schnittstelle eingerichtet, die synchronisiert werden könnte. Schnittstellen richtest Du in den Einstellungen unter „Schnittstellen“ ein.</source>
        <translation>Non è configurata nessuna interfaccia attiva da sincronizzare. Le interfacce si configurano nelle impostazioni alla voce “Interfacce”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Schnittstelle wird nun synchronisiert</source>
        <translation>L&apos;interfaccia negozio viene ora sincronizzata</translation>
    </message>
    <message>
        <location filename="../ActivityReactions.cpp" line="+324"/>
        <source>Anzeige wird gerade bearbeitet...</source>
        <translation>Annuncio in fase di modifica...</translation>
    </message>
    <message>
        <location filename="../MainWindowServices.cpp" line="+114"/>
        <source>Es lässt sich noch nicht nachsehen, ob diese gebündelte Änderung der Anzeige gespeichert ist; damit sie nicht doppelt geändert wird, öffnet Kalvento sie erst danach. Versuche es gleich noch einmal.</source>
        <translation>Non è ancora possibile verificare se questa modifica in blocco dell&apos;annuncio è stata salvata; per non modificarlo due volte, Kalvento lo apre solo dopo. Riprova tra poco.</translation>
    </message>
    <message>
        <location line="+305"/>
        <source>Für diese Funktion muss mindestens ein Konto angelegt werden, klicke auf Einstellungen und füge eins hinzu</source>
        <translation>Per questa funzione serve almeno un account; fai clic su Impostazioni e aggiungine uno</translation>
    </message>
    <message>
        <location line="+325"/>
        <source>Die aktiven Anzeigen konnten nicht in den Ausgang gelegt werden: %1</source>
        <translation>Impossibile mettere in uscita gli annunci attivi: %1</translation>
    </message>
    <message>
        <location filename="../../folders/AccountList.cpp" line="+34"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+116"/>
        <source>Filtern</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Alle Filter zurücksetzen</source>
        <translation>Reimposta tutti i filtri</translation>
    </message>
    <message>
        <location filename="../../folders/FolderTreeActions.cpp" line="-188"/>
        <source>Die Ergebnisse dieser Suchagenten liegen in einem bereits belegten Ordner und können nicht gelöscht werden, ohne andere Anzeigen zu löschen:
%1</source>
        <translation>I risultati di questi agenti di ricerca si trovano in una cartella già occupata e non possono essere eliminati senza eliminare altri annunci:
%1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Der Ordner ist nicht leer
Enthaltene Nachrichten: %1, davon archiviert: %2
Bitte zuvor verschieben oder löschen</source>
        <translation>La cartella non è vuota
Messaggi contenuti: %1, di cui archiviati: %2
Spostali o eliminali prima</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Der Ordner ist nicht leer
Enthaltene Unterordner: %1, Anzeigen: %2
Bitte zuvor verschieben oder löschen</source>
        <translation>La cartella non è vuota
Sottocartelle contenute: %1, annunci: %2
Spostali o eliminali prima</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Löschen bestätigen</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Soll die ausgewählte Suche wirklich gelöscht werden? Alle Suchergebnisse werden ebenfalls gelöscht!</source>
        <translation>Vuoi davvero eliminare la ricerca selezionata? Verranno eliminati anche tutti i risultati di ricerca!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Soll der ausgewählte Order wirklich gelöscht werden? Alle Suchagenten sowie Suchergebnisse, die sich in diesem Ordner befinden, werden ebenfalls gelöscht!</source>
        <translation>Vuoi davvero eliminare la cartella selezionata? Verranno eliminati anche tutti gli agenti di ricerca e i risultati di ricerca contenuti in questa cartella!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die darin liegenden Anzeigen werden zurück in die Aktiven geschoben, willst Du den Ordner wirklich löschen?</source>
        <translation>Gli annunci contenuti verranno riportati tra gli annunci attivi. Vuoi davvero eliminare la cartella?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Löschen bestätigen (%1)</source>
        <translation>Conferma eliminazione (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nach dem Löschen eines Ordners innerhalb der Schnittstellen kann dieser ggf. erneut eingelesen werden, sofern in den Einstellungen ausgewählt. Fortsetzen?</source>
        <translation>Dopo l&apos;eliminazione, una cartella delle interfacce negozio potrebbe essere riletta, se l&apos;opzione è selezionata nelle impostazioni. Continuare?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soll der ausgewählte Ordner wirklich gelöscht werden?</source>
        <translation>Vuoi davvero eliminare la cartella selezionata?</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>die Änderung wurde zurückgenommen</source>
        <translation>la modifica è stata annullata</translation>
    </message>
    <message>
        <location filename="../../folders/FolderTreeController.cpp" line="+26"/>
        <source>Ordner umbenennen</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordnername:</source>
        <translation>Nome della cartella:</translation>
    </message>
    <message>
        <location line="+267"/>
        <source>Alle Agenten als gesehen markieren</source>
        <translation>Segna tutti gli agenti come visti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Agenten im Ordner als gesehen markieren</source>
        <translation>Segna tutti gli agenti nella cartella come visti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suchagent deaktivieren</source>
        <translation>Disattiva agente di ricerca</translation>
    </message>
    <message>
        <location filename="../MainWindowTools.cpp" line="+51"/>
        <source>Der Backuppfad &quot;%1&quot; konnte nicht angelegt werden</source>
        <translation>Impossibile creare il percorso di backup &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+198"/>
        <location line="+169"/>
        <source>Wiederherstellung</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <location line="-413"/>
        <source>Backup wurde erstellt</source>
        <translation>Backup creato</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Das Backup wurde hier erstellt: %1 (%2)</source>
        <translation>Il backup è stato creato qui: %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup fehlgeschlagen</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Das Backup konnte nicht erstellt werden: %1</source>
        <translation>Non è stato possibile creare il backup: %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Diese Sicherung hat keinen Abschlussvermerk: sie stammt von einer älteren Version oder wurde nicht zu Ende geschrieben. Ob sie vollständig ist, lässt sich nicht prüfen; was ihr fehlt, ist nach der Wiederherstellung verloren. Nur wiederherstellen, wenn Du sicher bist, dass das Backup damals erfolgreich abgeschlossen wurde. Trotzdem wiederherstellen?</source>
        <translation>Questo backup non ha una registrazione di chiusura: proviene da una versione precedente oppure non è stato scritto fino alla fine. Non è possibile verificare se è completo; ciò che manca andrà perso dopo il ripristino. Ripristinalo solo se sei sicuro che il backup sia stato completato con successo. Ripristinare comunque?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Das unvollständige Archiv %1 wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das Backup erneut.</source>
        <translation>Un backup non è stato scritto fino alla fine; il programma si è chiuso a metà. L&apos;archivio incompleto %1 è stato rimosso; i tuoi dati e i backup precedenti sono invariati. Crea di nuovo il backup.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Was es angefangen hatte, wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das Backup erneut.</source>
        <translation>Un backup non è stato scritto fino alla fine; il programma si è chiuso a metà. Ciò che aveva iniziato è stato rimosso; i tuoi dati e i backup precedenti sono invariati. Crea di nuovo il backup.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Eine Wiederherstellung wurde unterbrochen, bevor sie für den nächsten Start vorgemerkt war, das Programm endete mittendrin. Der entpackte Ordner %1 wurde entfernt; an Deinen Daten wurde nichts verändert. Bitte wiederhole die Wiederherstellung.</source>
        <translation>Un ripristino è stato interrotto prima di essere registrato per il prossimo avvio; il programma si è chiuso a metà. La cartella estratta %1 è stata rimossa; i tuoi dati non sono stati modificati. Ripeti il ripristino.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Die bisherigen Daten des Datenordners liegen in %1.</source>
        <translation>I dati precedenti della cartella dei dati si trovano in %1.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Ich stelle nun die Daten wieder her, kann ich beginnen?</source>
        <translation>Ora ripristino i dati, posso iniziare?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Wiederherstellung scheint nicht mehr vorhanden zu sein, ich arbeite normal weiter, wiederhole die Rücksicherung</source>
        <translation>I dati ripristinati sembrano non esserci più, continuo normalmente; ripeti il ripristino</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Sicherung der MySQL Datenbank ist unvollständig (%1). Es wurde nichts wiederhergestellt, es geht mit den bisherigen Daten weiter. Bitte stelle eine vollständige Sicherung wieder her; die entpackte Sicherung liegt in %2.</source>
        <translation>Il backup del database MySQL è incompleto (%1). Non è stato ripristinato nulla; il programma continua con i dati precedenti. Ripristina un backup completo; il backup estratto si trova in %2.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+196"/>
        <source>Die Wiederherstellung war erfolgreich. Die bisherigen Daten wurden nach %1 verschoben</source>
        <translation>Il ripristino è riuscito. I dati precedenti sono stati spostati in %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Konnte aktuelles Verzeichnis nicht umbenennen, Wiederherstellung wird abgebrochen</source>
        <translation>Impossibile rinominare la cartella attuale, il ripristino viene annullato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die wiederhergestellten Daten konnten nicht an ihren Platz gebracht werden, es geht mit den bisherigen Daten weiter. Die Wiederherstellung liegt weiter in %1</source>
        <translation>Non è stato possibile mettere al loro posto i dati ripristinati, si continua con i dati precedenti. I dati ripristinati restano in %1</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Es gab ein Problem beim umbenennen des Ordners %1 in %2, bitte prüfe manuell, was zu tun ist</source>
        <translation>Si è verificato un problema nel rinominare la cartella %1 in %2, verifica manualmente cosa fare</translation>
    </message>
    <message>
        <location line="-512"/>
        <source>Das Backup wird im Hintergrund erstellt, Du erhältst eine Nachricht, sobald der Vorgang abgeschlossen wurde.</source>
        <translation>Il backup viene creato in background, riceverai un messaggio al termine dell&apos;operazione.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Prüfe die Datenbank der Sicherung ...</source>
        <translation>Verifica del database del backup ...</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Es wurde nichts verändert, es geht mit den bisherigen Daten weiter.</source>
        <translation>Non è stato modificato nulla; si continua con i dati precedenti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>Die Wiederherstellung ist fehlgeschlagen: %1</source>
        <translation>Il ripristino non è riuscito: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Wiederherstellung wurde abgebrochen.</source>
        <translation>Il ripristino è stato annullato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Wiederherstellung konnte nicht für den nächsten Start vorgemerkt werden: %1</source>
        <translation>Non è stato possibile programmare il ripristino per il prossimo avvio: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Daten wurden temporär wiederhergestellt, bitte starte %1 neu.</source>
        <translation>I dati sono stati ripristinati temporaneamente, riavvia %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die letzte Wiederherstellung wurde nicht abgeschlossen, das Programm endete mittendrin. Die bisherigen Daten sind wieder an ihrem Platz; die entpackte Sicherung liegt in %1.</source>
        <translation>L&apos;ultimo ripristino non è stato completato; il programma si è chiuso a metà. I dati precedenti sono di nuovo al loro posto; il backup estratto si trova in %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die letzte Wiederherstellung wurde nicht abgeschlossen, und die bisherigen Daten konnten nicht an ihren Platz %1 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist; welche Ordner getauscht wurden, steht in %2.</source>
        <translation>L&apos;ultimo ripristino non è stato completato e non è stato possibile rimettere i dati precedenti al loro posto %1. Verifica manualmente cosa fare; quali cartelle sono state scambiate è scritto in %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Neben Deinem Datenordner liegt der Ordner %1. Er ist keine unterbrochene Wiederherstellung dieses Programms und bleibt deshalb unverändert liegen. Brauchst Du ihn nicht mehr, kannst Du ihn selbst löschen.</source>
        <translation>Accanto alla tua cartella dei dati si trova la cartella %1. Non è un ripristino interrotto di questo programma e perciò resta invariata. Se non ti serve più, puoi eliminarla tu stesso.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die wiederhergestellte Datenbank kann nicht verwendet werden (%1), und die bisherigen Daten konnten nicht zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.</source>
        <translation>Il database ripristinato non può essere usato (%1) e non è stato possibile rimettere a posto i dati precedenti. Verifica manualmente cosa fare.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die wiederhergestellte Datenbank kann nicht verwendet werden: %1

Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Die entpackte Sicherung liegt in %2.</source>
        <translation>Il database ripristinato non può essere usato: %1

Non è stato modificato nulla, si continua con i dati precedenti. Il backup estratto si trova in %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+6"/>
        <source>Stelle die Tabellen der MySQL Datenbank wieder her...</source>
        <translation>Ripristino delle tabelle del database MySQL...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ob die Tabellen der MySQL Datenbank wiederhergestellt wurden, ist nicht bekannt: %1

Die Tabellen haben jetzt den Inhalt der Sicherung oder ihren bisherigen. Das Programm wird beendet; beim nächsten Start wird die Wiederherstellung erneut angeboten, bitte führe sie dann aus. Die bisherigen Daten des Datenordners liegen bis dahin in %2.</source>
        <translation>Non è noto se le tabelle del database MySQL siano state ripristinate: %1

Ora le tabelle contengono il contenuto del backup oppure quello precedente. Il programma verrà chiuso; al prossimo avvio il ripristino verrà offerto di nuovo, eseguilo allora. Fino ad allora i dati precedenti della cartella dati si trovano in %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Wiederherstellung konnte nicht erneut vorgemerkt werden (%1): stelle die Sicherung dann erneut wieder her.</source>
        <translation>Non è stato possibile pianificare di nuovo il ripristino (%1): ripristina di nuovo il backup.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt (%1), und die bisherigen Daten konnten nicht aus %2 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.</source>
        <translation>Le tabelle del database MySQL non sono state ripristinate (%1) e non è stato possibile rimettere i dati precedenti da %2. Verifica manualmente cosa fare.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt: %1

Es wurde nichts verändert, alle Tabellen und der Datenordner haben ihren bisherigen Inhalt behalten. Die entpackte Sicherung liegt in %2. Bitte behebe die Ursache und wiederhole dann die Wiederherstellung, oder wende Dich an den Support.</source>
        <translation>Le tabelle del database MySQL non sono state ripristinate: %1

Non è stato modificato nulla; tutte le tabelle e la cartella dei dati hanno mantenuto il contenuto precedente. Il backup estratto si trova in %2. Elimina la causa e poi ripeti il ripristino, oppure contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Tabellen der MySQL Datenbank wurden wiederhergestellt. Diese Bilder konnten nicht in den gemeinsamen Bilderordner %1 zurückgelegt werden: %2. Sie liegen in %3.</source>
        <translation>Le tabelle del database MySQL sono state ripristinate. Queste immagini non sono state rimesse nella cartella immagini condivisa %1: %2. Si trovano in %3.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die bisherigen Daten werden gelesen, damit die wiederhergestellten Anzeigen ihren Stand übernehmen...</source>
        <translation>Lettura dei dati precedenti, affinché gli annunci ripristinati ne riprendano lo stato...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Tabellen der MySQL Datenbank wurden wiederhergestellt, aber die Anzeigen der Sicherung, die seitdem veröffentlicht worden sein können, konnten nicht zur Prüfung zurückgehalten werden: %1

Bitte prüfe im Postausgang und bei den geplanten Anzeigen, ob sie schon online sind, bevor sie gesendet werden.</source>
        <translation>Le tabelle del database MySQL sono state ripristinate, ma gli annunci del backup che potrebbero essere stati pubblicati nel frattempo non hanno potuto essere trattenuti per la verifica: %1

Controlla nella posta in uscita e tra gli annunci pianificati se sono già online prima che vengano inviati.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht; seitdem sind sie online gegangen, beendet oder verschoben worden. Sie haben ihre Nummern und ihren Stand aus den bisherigen Daten übernommen und werden nicht erneut gesendet.</source>
        <translation>
            <numerusform>%n annuncio del backup non era ancora pubblicato; da allora è andato online, è stato terminato o spostato. Ha ripreso i suoi numeri e il suo stato dai dati precedenti e non viene inviato di nuovo.</numerusform>
            <numerusform>%n annunci del backup non erano ancora pubblicati; da allora sono andati online, sono stati terminati o spostati. Hanno ripreso i loro numeri e il loro stato dai dati precedenti e non vengono inviati di nuovo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht und sind vielleicht seitdem online gegangen. Zuerst werden die Marktplätze geprüft: hat das Konto dort Anzeigen, die keiner Anzeige hier gehören, warten sie auf Deine Entscheidung, außer eine passt genau zu einer von ihnen und keiner anderen; gesendet werden sie nur, wenn dort keine solche ist.</source>
        <translation>
            <numerusform>%n annuncio del backup non era ancora pubblicato e potrebbe essere andato online nel frattempo. Prima vengono verificati i marketplace: se l&apos;account ha lì annunci che non appartengono a nessun annuncio qui, attende la tua decisione, a meno che uno corrisponda esattamente a uno di essi e a nessun altro; viene inviato solo se lì non ce n&apos;è nessuno.</numerusform>
            <numerusform>%n annunci del backup non erano ancora pubblicati e potrebbero essere andati online nel frattempo. Prima vengono verificati i marketplace: se l&apos;account ha lì annunci che non appartengono a nessun annuncio qui, attendono la tua decisione, a meno che uno corrisponda esattamente a uno di essi e a nessun altro; vengono inviati solo se lì non ce n&apos;è nessuno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n Anzeige(n) der Sicherung sind vielleicht schon online gegangen und warten auf Deine Freigabe: prüfe das auf dem Marktplatz und gib sie dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>
            <numerusform>%n annuncio del backup potrebbe essere già andato online e attende il tuo via libera: verificalo sul marketplace e poi sbloccalo con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</numerusform>
            <numerusform>%n annunci del backup potrebbero essere già andati online e attendono il tuo via libera: verificalo sul marketplace e poi sbloccali con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die vorgemerkte Wiederherstellung kann nicht gelesen werden, es wurde nichts wiederhergestellt. Sie wird beim nächsten Start erneut angeboten.</source>
        <translation>Il ripristino registrato non può essere letto; non è stato ripristinato nulla. Verrà proposto di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Der Datenbankserver ist nicht erreichbar, die Wiederherstellung wurde nicht durchgeführt. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Die entpackte Sicherung liegt in %1; bitte stelle die Sicherung erneut wieder her, sobald der Server erreichbar ist.</source>
        <translation>Il server del database non è raggiungibile; il ripristino non è stato eseguito. Non è stato modificato nulla; si continua con i dati precedenti. Il backup estratto si trova in %1; ripristina di nuovo il backup appena il server è raggiungibile.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Wiederherstellung wurde nicht durchgeführt: an %1 läuft das Programm gerade und kann Anzeigen inserieren, die Wiederherstellung würde ihm die Tabellen der MySQL Datenbank unter den Händen ersetzen. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Bitte beende das Programm dort und starte es hier neu: die Wiederherstellung wird beim nächsten Start erneut angeboten.</source>
        <translation>Il ripristino non è stato eseguito: su %1 il programma è in esecuzione e può pubblicare annunci; il ripristino sostituirebbe le tabelle del database MySQL sotto di esso. Non è stato modificato nulla, si continua con i dati precedenti. Chiudi il programma lì e riavvialo qui: il ripristino verrà offerto di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Wiederherstellung wurde nicht durchgeführt: ob an anderen Arbeitsplätzen das Programm läuft, ließ sich nicht lesen. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter; die Wiederherstellung wird beim nächsten Start erneut angeboten.</source>
        <translation>Il ripristino non è stato eseguito: non è stato possibile leggere se il programma è in esecuzione su altre postazioni. Non è stato modificato nulla, si continua con i dati precedenti; il ripristino verrà offerto di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Anzeigen der Sicherung, die seitdem veröffentlicht worden sein können, konnten nicht zur Prüfung zurückgehalten werden: %1</source>
        <translation>Gli annunci del backup che potrebbero essere stati pubblicati nel frattempo non hanno potuto essere trattenuti per la verifica: %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Die nicht mehr genutzten Bilder werden im Hintergrund aufgeräumt. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation>Le immagini non più utilizzate vengono eliminate in background. Nel frattempo evita di creare o importare nuovi annunci.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Anzeigen mit fehlenden Bildern werden im Hintergrund markiert. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation>Gli annunci con immagini mancanti vengono contrassegnati in background. Nel frattempo evita di creare o importare nuovi annunci.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die SKU Verbindungen werden nun hergestellt. Vermeide es solange, neue Anzeigen anzulegen oder zu importieren.</source>
        <translation>I collegamenti SKU vengono ora creati. Nel frattempo evita di creare o importare nuovi annunci.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Es wird im Hintergrund nach möglichen Dubletten gesucht, nach Abschluss des Vorgangs kann über Filtern - Mögliche Dubletten das Ergebnis geprüft werden</source>
        <translation>Si cercano possibili duplicati in background; al termine il risultato si può controllare con Filtra - Possibili duplicati</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bei dieser Aktion werden für alle aktiven und reservierten Anzeigen die Kategorien und Merkmale der Vorlagen übernommen. Die Anzeigen werden daraufhin in den Ausgang zur Überarbeitung gelegt. Fortfahren?</source>
        <translation>Questa azione copia le categorie e le caratteristiche dei modelli in tutti gli annunci attivi e riservati. Gli annunci vengono poi messi in uscita per essere aggiornati. Continuare?</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Plattformkategorien</source>
        <translation>Categorie delle piattaforme</translation>
    </message>
    <message>
        <location filename="../../io/ExportAction.cpp" line="+53"/>
        <location line="+12"/>
        <source>Anzeigen exportieren</source>
        <translation>Esporta annunci</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>CSV Datei (*.csv);;JSON Datei (*.json);;Text Datei (*.txt);;Alle Dateien (*)</source>
        <translation>File CSV (*.csv);;File JSON (*.json);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export läuft...</source>
        <translation>Esportazione in corso...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Der Export wurde abgebrochen</source>
        <translation>L&apos;esportazione è stata annullata</translation>
    </message>
    <message>
        <location filename="../../tools/BackupTarget.cpp" line="+28"/>
        <source>Datensicherung laden</source>
        <translation>Carica backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kalvento Sicherung</source>
        <translation>Backup di Kalvento</translation>
    </message>
    <message>
        <location filename="../MainWindowHelp.cpp" line="+75"/>
        <source>Update verfügbar</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der %1 %2 ist verfügbar, soll ich den %1 %3 beenden und das Update starten?</source>
        <translation>%1 %2 è disponibile. Devo chiudere %1 %3 e avviare l&apos;aggiornamento?</translation>
    </message>
    <message>
        <location filename="../MainWindowStoreCheck.cpp" line="+24"/>
        <source>Datenbank leer</source>
        <translation>Database vuoto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mit einer leeren Datenbank neu beginnen? Eine Datensicherung kannst Du danach über das Menü einspielen. Bei „Nein“ beendet sich Kalvento und öffnet das Datenverzeichnis.</source>
        <translation>Ricominciare con un database vuoto? Potrai poi ripristinare un backup dal menu. Con «No» Kalvento si chiude e apre la cartella dei dati.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Die Prüfung der Datenbank hat beschädigte Seiten gefunden:
%1

Anzeigen oder Nachrichten auf diesen Seiten können fehlen, und was dort gespeichert wird, kann verloren gehen. Möchtest Du jetzt eine Datensicherung einspielen?</source>
        <translation>Il controllo del database ha trovato pagine danneggiate:
%1

Annunci o messaggi in queste pagine possono mancare, e ciò che vi viene salvato può andare perso. Vuoi ripristinare ora un backup?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datenbank beschädigt</source>
        <translation>Database danneggiato</translation>
    </message>
    <message>
        <location filename="../MainWindowActivity.cpp" line="+258"/>
        <source>Die Datenbank konnte nicht gelesen werden.</source>
        <translation>Non è stato possibile leggere il database.</translation>
    </message>
    <message>
        <location filename="../MainWindowCommunity.cpp" line="+70"/>
        <source>Chat-Anmeldung abgelehnt</source>
        <translation>Accesso alla chat rifiutato</translation>
    </message>
</context>
<context>
    <name>MakeAnOffer</name>
    <message>
        <location filename="../../messages/MakeAnOffer.ui" line="+6"/>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gegenangebot machen</source>
        <translation>Fai una controfferta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Welchen Betrag möchtest Du haben?</source>
        <translation>Quale importo desideri?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kommentar (optional)</source>
        <translation>Commento (facoltativo)</translation>
    </message>
</context>
<context>
    <name>MakerFeed</name>
    <message>
        <location filename="../../tools/MakerFeed.cpp" line="+20"/>
        <source>Der Downloadserver %1 ist nicht erreichbar (keine Verbindung oder keine Antwort innerhalb von %2 Sekunden).</source>
        <translation>Il server di download %1 non è raggiungibile (nessuna connessione o nessuna risposta entro %2 secondi).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Downloadserver %1 hat die Anfrage abgelehnt (HTTP %2).</source>
        <translation>Il server di download %1 ha rifiutato la richiesta (HTTP %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Downloadserver %1 hat keine Antwort geschickt (Verbindung abgebrochen oder leere Antwort).</source>
        <translation>Il server di download %1 non ha inviato alcuna risposta (connessione interrotta o risposta vuota).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Antwort des Downloadservers %1 ist nicht lesbar: sie enthält keine Versionsangabe.</source>
        <translation>La risposta del server di download %1 non è leggibile: non contiene alcuna versione.</translation>
    </message>
</context>
<context>
    <name>MarkerEdit</name>
    <message>
        <location filename="../../settings/MarkerEdit.cpp" line="+181"/>
        <source>Der Marker wurde nicht gelöscht.</source>
        <translation>Il marcatore non è stato eliminato.</translation>
    </message>
    <message>
        <location filename="../../settings/MarkerEdit.ui" line="+9"/>
        <source>Marker bearbeiten</source>
        <translation>Modifica marcatori</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Neuer Marker...</source>
        <translation>Nuovo marcatore...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Auswahl ändern...</source>
        <translation>Modifica selezione...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nach oben</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nach unten</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Auswahl löschen</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <location filename="../../settings/MarkerEdit.cpp" line="-126"/>
        <location line="+39"/>
        <source>Der Marker konnte nicht gespeichert werden.</source>
        <translation>Impossibile salvare il marcatore.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Marker löschen</source>
        <translation>Elimina marcatore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Möchtest Du den Marker - %1 - wirklich löschen?</source>
        <translation>Vuoi davvero eliminare il marcatore - %1 -?</translation>
    </message>
</context>
<context>
    <name>MarkerEditEdit</name>
    <message>
        <location filename="../../settings/MarkerEditEdit.ui" line="+12"/>
        <source>Marker bearbeiten</source>
        <translation>Modifica marcatore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bezeichnung</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Farbe auswählen...</source>
        <translation>Scegli colore...</translation>
    </message>
</context>
<context>
    <name>MarktDe_Conversations</name>
    <message>
        <location filename="../../workers/conversations/ConversationRound.cpp" line="+98"/>
        <source>Neues Interessenten</source>
        <translation>Nuovi interessati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehrere Interessenten haben Dir zu Anzeigen geschrieben!</source>
        <translation>Diversi interessati ti hanno scritto riguardo ai tuoi annunci!</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/ConversationStore.cpp" line="+65"/>
        <source>%1 (zuletzt geprüft %2)</source>
        <translation>%1 (ultimo controllo %2)</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/EbayKlConversations.cpp" line="+120"/>
        <location line="+69"/>
        <source>(Zugang ungültig)</source>
        <translation>(accesso non valido)</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>(Zugangsdaten falsch)</source>
        <translation>(credenziali errate)</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/ShpockStream.cpp" line="+74"/>
        <source>shpock Login für %1 fehlgeschlagen, ungültige Antwort</source>
        <translation>Accesso a shpock per %1 non riuscito, risposta non valida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>shpock Fehler</source>
        <translation>Errore shpock</translation>
    </message>
    <message numerus="yes">
        <location line="+108"/>
        <source>Die Anzeige hat %n neue(n) Beobachter auf shpock</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n nuovo osservatore su shpock</numerusform>
            <numerusform>L&apos;annuncio ha %n nuovi osservatori su shpock</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Die Anzeige hat %n Beobachter weniger auf shpock</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n osservatore in meno su shpock</numerusform>
            <numerusform>L&apos;annuncio ha %n osservatori in meno su shpock</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../workers/conversations/WillhabenConversations.cpp" line="+5"/>
        <source>hat einen Anhang gesendet</source>
        <translation>ha inviato un allegato</translation>
    </message>
    <message>
        <location filename="../../workers/conversations/MarktDe_Conversations.cpp" line="+41"/>
        <source>Nachrichtenabgleich</source>
        <translation>Sincronizzazione dei messaggi</translation>
    </message>
</context>
<context>
    <name>MergeAds</name>
    <message>
        <location filename="../../adops/MergeAds.ui" line="+7"/>
        <source>Anzeigen zusammenführen</source>
        <translation>Unisci annunci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wähle aus, welche die Hauptanzeige ist</source>
        <translation>Scegli l&apos;annuncio principale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Achtung!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Inhalte der anderen Anzeigen sind danach nicht mehr verfügbar</source>
        <translation>I contenuti degli altri annunci non saranno più disponibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Kategorie und Merkmale werden in die Hauptanzeige übernommen</source>
        <translation>La categoria e le caratteristiche vengono riprese nell&apos;annuncio principale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>color: rgb(182, 0, 12);</source>
        <translation>color: rgb(182, 0, 12);</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Questa operazione non può essere annullata!</translation>
    </message>
    <message>
        <location filename="../../adops/MergeAds.cpp" line="+110"/>
        <source>Die Anzeige konnte nicht gefunden werden</source>
        <translation>Impossibile trovare l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Hauptanzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;annuncio principale non esiste più</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+65"/>
        <source>Die Anzeigen konnten nicht zusammengeführt werden: %1</source>
        <translation>Impossibile unire gli annunci: %1</translation>
    </message>
</context>
<context>
    <name>MessageTh</name>
    <message>
        <location filename="../../messages/MessageTh.cpp" line="+143"/>
        <source>Message with ID %1 not found</source>
        <translation>Messaggio con ID %1 non trovato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannter Fehler beim Senden der Nachricht</source>
        <translation>Errore sconosciuto durante l&apos;invio del messaggio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Konto mit der ID %1 wurde nicht gefunden</source>
        <translation>L&apos;account con ID %1 non è stato trovato</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Es wurde keine Nachrichtenfunktion für die Plattform %1 gefunden</source>
        <translation>Nessuna funzione messaggi trovata per la piattaforma %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Nachricht konnte nicht gesendet werden</source>
        <translation>Non è stato possibile inviare il messaggio</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Geantwortet: %1</source>
        <translation>Risposto: %1</translation>
    </message>
</context>
<context>
    <name>MySqlRestoreJob</name>
    <message>
        <location filename="../../tools/MySqlRestoreJob.cpp" line="+22"/>
        <source>die wiederhergestellten Einstellungen verbinden nicht mit MySQL</source>
        <translation>le impostazioni ripristinate non si collegano a MySQL</translation>
    </message>
</context>
<context>
    <name>MySqlTableRestore</name>
    <message>
        <location filename="../../tools/MySqlTableRestore.cpp" line="+39"/>
        <source>Tabelle %1: %2</source>
        <translation>Tabella %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 ist nicht lesbar: %2</source>
        <translation>%1 non è leggibile: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ist keine Tabellensicherung</source>
        <translation>%1 non è un backup di tabella</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: Zeile %2 konnte nicht übernommen werden</source>
        <translation>%1: non è stato possibile acquisire la riga %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 ist unvollständig oder beschädigt (Zeile %2: %3)</source>
        <translation>%1 è incompleto o danneggiato (riga %2: %3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Sicherung enthält keine Tabellen der MySQL Datenbank</source>
        <translation>Il backup non contiene tabelle del database MySQL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Sicherung fehlen die Tabellen %1</source>
        <translation>Al backup mancano le tabelle %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 von %2 Zeilen übernommen</source>
        <translation>%1 di %2 righe riprese</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Tabelle %1 hat nach der Wiederherstellung %2 Zeilen, die Sicherung %3</source>
        <translation>Dopo il ripristino la tabella %1 ha %2 righe, il backup %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Verbindung zur Datenbank wurde während der Wiederherstellung unterbrochen</source>
        <translation>La connessione al database è stata interrotta durante il ripristino</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Die Verbindung zur Datenbank brach beim Abschluss der Wiederherstellung ab; nachgesehen: die Tabellen wurden nicht verändert</source>
        <translation>La connessione al database si è interrotta alla conclusione del ripristino; verificato: le tabelle non sono state modificate</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Tabelle %1 fehlt in der Datenbank</source>
        <translation>La tabella %1 manca nel database</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Spalte %1 fehlt in der Tabelle %2</source>
        <translation>La colonna %1 manca nella tabella %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Tabellen %1 der MySQL Datenbank nutzen eine Speicher-Engine ohne Transaktionen (etwa MyISAM oder Aria): eine abgebrochene Wiederherstellung ließe sie halb zurückgesetzt. Bitte stelle sie auf InnoDB um (ALTER TABLE &lt;Tabelle&gt; ENGINE=InnoDB) und wiederhole dann die Wiederherstellung.</source>
        <translation>Le tabelle %1 del database MySQL usano un motore di archiviazione senza transazioni (ad esempio MyISAM o Aria): un ripristino interrotto le lascerebbe ripristinate a metà. Convertile in InnoDB (ALTER TABLE &lt;tabella&gt; ENGINE=InnoDB) e poi ripeti il ripristino.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Trigger %1 der MySQL Datenbank konnten nicht beiseitegelegt werden, sie würden die wiederhergestellten Zeilen verändern. Bitte gib dem Benutzer der Datenbank das Recht TRIGGER und wiederhole dann die Wiederherstellung.</source>
        <translation>Non è stato possibile mettere da parte i trigger %1 del database MySQL; modificherebbero le righe ripristinate. Concedi all&apos;utente del database il privilegio TRIGGER e poi ripeti il ripristino.</translation>
    </message>
    <message>
        <location line="-244"/>
        <location line="+61"/>
        <source>Stelle Tabelle %1 wieder her</source>
        <translation>Ripristino della tabella %1</translation>
    </message>
</context>
<context>
    <name>MySqlTransfer</name>
    <message>
        <location filename="../../db/MySqlTransfer.cpp" line="+102"/>
        <source>Beachte, dass alle Daten in der MySQL Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?</source>
        <translation>Tieni presente che tutti i dati nel database MySQL verranno sovrascritti. L&apos;operazione non può essere annullata, sei sicuro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beachte, dass alle Daten in der lokalen Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?</source>
        <translation>Tieni presente che tutti i dati nel database locale verranno sovrascritti. L&apos;operazione non può essere annullata, sei sicuro?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Übertrage Tabelle - %1 - (%2/%3)</source>
        <translation>Trasferimento tabella - %1 - (%2/%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Datenbankname darf nicht MySQL lauten, hierbei handelt es sich um eine Systemdatenbank. Lege eine eigene Datenbank an</source>
        <translation>Il nome del database non può essere MySQL, è un database di sistema. Crea un tuo database</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Es konnte keine Verbindung hergestellt werden: %1</source>
        <translation>Impossibile stabilire la connessione: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Kann die lokale Datenbank nicht öffnen</source>
        <translation>Impossibile aprire il database locale</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Logfile kann nicht erstellt werden</source>
        <translation>Impossibile creare il file di log</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Übertrage Tabelle - %1 - (%2/%3) - Daten (%4/%5)</source>
        <translation>Trasferimento tabella - %1 - (%2/%3) - dati (%4/%5)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Übertragungsfehler: %1</source>
        <translation>Errore di trasferimento: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Übertragung abgeschlossen, bitte neu starten</source>
        <translation>Trasferimento completato, riavvia il programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übertragung abgeschlossen, entferne den Aktiv Haken und starte neu</source>
        <translation>Trasferimento completato, togli la spunta Attivo e riavvia</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n Datensätze konnten nicht übertragen werden.</source>
        <translation>
            <numerusform>%n record non è stato trasferito.</numerusform>
            <numerusform>%n record non sono stati trasferiti.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht übertragene Tabellen: %1</source>
        <translation>Tabelle non trasferite: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details stehen in %1.</source>
        <translation>I dettagli sono in %1.</translation>
    </message>
</context>
<context>
    <name>NewSearch</name>
    <message>
        <location filename="../../searchagents/NewSearch.ui" line="+7"/>
        <source>Suche bearbeiten / anlegen</source>
        <translation>Modifica / crea ricerca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;h3&gt;Suchagent anlegen / bearbeiten&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Crea / modifica agente di ricerca&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hinterlege hier eine oder mehrere Such-URLs, diese kopierst Du aus dem Browser. Unterstützt werden: eBay Kleinanzeigen, willhaben.at, Quoka, shpock und markt.de</source>
        <translation>Inserisci qui uno o più URL di ricerca, copiati dal browser. Supportati: eBay Kleinanzeigen, willhaben.at, Quoka, shpock e markt.de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mit welchem Namen soll Deine Suche in der Liste angezeigt werden?</source>
        <translation>Con quale nome deve comparire la ricerca nell&apos;elenco?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchergebnisse mit folgenden Begriffen im Titel ignorieren</source>
        <translation>Ignora i risultati con questi termini nel titolo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Begriffe mit Komma trennen, ein * vor dem Begriff ignoriert Groß- und Kleinschreibung</source>
        <translation>Separa i termini con virgole, un * davanti al termine ignora maiuscole e minuscole</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause in Minuten zwischen den Aktualisierungen</source>
        <translation>Pausa in minuti tra gli aggiornamenti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Eigener Sound bei neu eingehenden Suchergebnissen (&lt;a href=&quot;https://freesound.org/&quot;&gt;kostenlose Sounds&lt;/a&gt;)</source>
        <translation>Suono proprio per nuovi risultati di ricerca (&lt;a href=&quot;https://freesound.org/&quot;&gt;suoni gratuiti&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standardsound</source>
        <translation>Suono predefinito</translation>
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
        <translation>Mostra notifiche desktop per nuovi risultati di ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per E-Mail über neue Ergebnisse informieren</source>
        <translation>Informa via e-mail sui nuovi risultati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suche ist aktiv</source>
        <translation>La ricerca è attiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehrere Begriffe mit Komma trennen, ein * vor dem Begriff ignoriert Groß- und Kleinschreibung</source>
        <translation>Separa più termini con virgole, un * davanti al termine ignora maiuscole e minuscole</translation>
    </message>
    <message>
        <location filename="../../searchagents/NewSearch.cpp" line="+113"/>
        <source>Bitte eine Suchbezeichnung angeben</source>
        <translation>Inserisci un nome per la ricerca</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitte eine URL angeben, die durchsucht werden kann</source>
        <translation>Inserisci un URL che possa essere cercato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die SuchURL scheint nicht richtig zu sein, bitte prüfen</source>
        <translation>L&apos;URL di ricerca non sembra corretto, controlla</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sound laden</source>
        <translation>Carica suono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Soundformate</source>
        <translation>Tutti i formati audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wähle einen Sound aus</source>
        <translation>Scegli un suono</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <location filename="../../adops/Outbox.cpp" line="+15"/>
        <source>Wird demnächst aktualisiert...</source>
        <translation>Sarà aggiornato a breve...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation>Sarà pubblicato/aggiornato a breve...</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>Das Inserieren von %n Anzeige(n) wurde unterbrochen. Es wird gerade geprüft, ob sie schon online sind; bis dahin werden sie weder erneut inseriert, gespeichert noch abgebrochen.</source>
        <translation>
            <numerusform>La pubblicazione di %n annuncio è stata interrotta. Si sta verificando se è già online; fino ad allora non viene né ripubblicato, né salvato, né annullato.</numerusform>
            <numerusform>La pubblicazione di %n annunci è stata interrotta. Si sta verificando se sono già online; fino ad allora non vengono né ripubblicati, né salvati, né annullati.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bei diesen Anzeigen wurde das Inserieren unterbrochen, und die Plattform lässt nicht prüfen, ob sie schon online sind:

%1

Sie können auf der genannten Plattform schon online sein. Prüfe das dort, bevor Du sie freigibst, sonst sind sie womöglich doppelt online. Trotzdem freigeben?</source>
        <translation>La pubblicazione di questi annunci è stata interrotta e la piattaforma non permette di verificare se sono già online:

%1

Potrebbero essere già online sulla piattaforma indicata. Controlla lì prima di sbloccarli, altrimenti potrebbero essere online due volte. Sbloccarli comunque?</translation>
    </message>
</context>
<context>
    <name>OwnAdsReader</name>
    <message>
        <location filename="../../workers/OwnAdsReader.cpp" line="+125"/>
        <source>Das Konto ist nicht angemeldet</source>
        <translation>L&apos;account non ha effettuato l&apos;accesso</translation>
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
        <translation>L&apos;elenco degli annunci è incompleto</translation>
    </message>
</context>
<context>
    <name>PauseAction</name>
    <message>
        <location filename="../../adops/PauseAction.cpp" line="+51"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;account dell&apos;annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reservieren auf %1 fehlgeschlagen: %2</source>
        <translation>Impossibile riservare su %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fortsetzen auf %1 fehlgeschlagen: %2</source>
        <translation>Impossibile riattivare su %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anzeige wurde auf %1 reserviert</source>
        <translation>L&apos;annuncio è stato riservato su %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>L&apos;annuncio è stato riattivato su %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wurde auf %1 manuell reserviert</source>
        <translation>è stato riservato manualmente su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 manuell fortgesetzt</source>
        <translation>è stato riattivato manualmente su %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; wurde reserviert.</source>
        <translation>&quot;%1&quot; è stato riservato.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;%1&quot; wurde fortgesetzt.</source>
        <translation>&quot;%1&quot; è stato ripreso.</translation>
    </message>
</context>
<context>
    <name>PeerWait</name>
    <message>
        <location filename="../../widgets/PeerWait.cpp" line="+18"/>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PicturePreparer</name>
    <message>
        <location filename="../../platforms/PicturePreparer.cpp" line="+56"/>
        <source>Das vorbereitete Bild %1 kann nicht gelesen werden</source>
        <translation>Impossibile leggere l&apos;immagine preparata %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Das Bild %1 kann nicht geöffnet werden: %2</source>
        <translation>Impossibile aprire l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Das Bild %1 kann nicht gelesen werden (%2)</source>
        <translation>Impossibile leggere l&apos;immagine %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das Bild %1 ist zu groß</source>
        <translation>L&apos;immagine %1 è troppo grande</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Das Bild %1 kann nicht gedreht werden</source>
        <translation>Impossibile ruotare l&apos;immagine %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Ordner für temporäre Bilder %1 ist nicht vorhanden</source>
        <translation>La cartella per le immagini temporanee %1 non esiste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das Bild %1 kann nicht zwischengespeichert werden: %2</source>
        <translation>Impossibile salvare temporaneamente l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Bild %1 kann nicht als JPEG gespeichert werden: %2</source>
        <translation>Impossibile salvare l&apos;immagine %1 come JPEG: %2</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <location filename="../../editor/PictureWidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Bild laden</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bild in externem Betrachtungsprogramm öffnen</source>
        <translation>Apri immagine in un visualizzatore esterno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../../editor/PictureWidget.cpp" line="+209"/>
        <source>Bilddatei(en) laden</source>
        <translation>Carica file immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>Tutti i formati di immagine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wähle ein Bild aus</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Es können nur Bilddateien von diesem Computer abgelegt werden.</source>
        <translation>Si possono rilasciare solo file immagine di questo computer.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Das abgelegte Bild konnte nicht übernommen werden.</source>
        <translation>Non è stato possibile acquisire l&apos;immagine rilasciata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das abgelegte Bild konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare l&apos;immagine rilasciata.</translation>
    </message>
</context>
<context>
    <name>PlatformReset</name>
    <message>
        <location filename="../../adops/PlatformReset.cpp" line="+65"/>
        <source>Neu inserieren</source>
        <translation>Pubblica di nuovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige scheint auf %1 nicht mehr aktiv zu sein, möchtest Du sie neu inserieren?</source>
        <translation>Sembra che l&apos;annuncio non sia più attivo su %1, vuoi pubblicarlo di nuovo?</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Die Anzeige kann nicht zurückgesetzt werden, da sie noch aktiv ist. Um die Anzeige neu zu inserieren, musst Du sie zuvor beenden</source>
        <translation>L&apos;annuncio non può essere reimpostato perché è ancora attivo. Per pubblicarlo di nuovo devi prima terminarlo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeige neu inserieren</source>
        <translation>Pubblica di nuovo l&apos;annuncio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll die Anzeige nach dem Zurücksetzen wieder aktiviert und neu inseriert werden?</source>
        <translation>Dopo la reimpostazione, riattivare l&apos;annuncio e pubblicarlo di nuovo?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Das Zurücksetzen konnte nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare il ripristino: %1</translation>
    </message>
</context>
<context>
    <name>PresentAds</name>
    <message>
        <location filename="../../db/PresentAds.cpp" line="+69"/>
        <source>die Tabellen tragen die Marke einer früheren Wiederherstellung</source>
        <translation>le tabelle portano il segno di un ripristino precedente</translation>
    </message>
</context>
<context>
    <name>PriceHelpers</name>
    <message>
        <location filename="../../common/PriceHelpers.cpp" line="+122"/>
        <source> VB</source>
        <translation> trattabile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zu verschenken</source>
        <translation>In regalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tauschen</source>
        <translation>Scambio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bester Preis</source>
        <translation>Miglior prezzo</translation>
    </message>
</context>
<context>
    <name>PrivacyDialog</name>
    <message>
        <location filename="../PrivacyDialog.ui" line="+26"/>
        <source>Kalvento Nutzungsbedingungen und Datenschutz</source>
        <translation>Condizioni d&apos;uso e privacy di Kalvento</translation>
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
&lt;h2&gt;Condizioni d&apos;uso e privacy di Kalvento&lt;/h2&gt;
&lt;h3&gt;Cosa fa Kalvento&lt;/h3&gt;
&lt;p&gt;Kalvento conserva i tuoi annunci e messaggi sul tuo computer e vi svolge le funzioni dei marketplace di annunci: pubblicare, mettere in pausa, prolungare e terminare annunci, leggere e rispondere ai messaggi.&lt;/p&gt;
&lt;h3&gt;Il servizio di inoltro&lt;/h3&gt;
&lt;p&gt;Le richieste a eBay Kleinanzeigen passano attraverso il nostro servizio di inoltro, che le inoltra e ti restituisce i risultati. Riceve così il tuo indirizzo IP, il tipo di richiesta e il suo contenuto. Di questi vengono conservati solo l&apos;indirizzo IP con il tipo di richiesta e l&apos;identificativo numerico dell&apos;account, per 90 giorni e unicamente per prevenire le frodi.&lt;/p&gt;
&lt;p&gt;Il numero e gli identificativi degli account vengono comunicati a eBay Kleinanzeigen solo in casi evidenti di frode.&lt;/p&gt;
&lt;h3&gt;I file di log del nostro server&lt;/h3&gt;
&lt;p&gt;I file di log del nostro server contengono l&apos;indirizzo IP, data e ora, il contenuto richiesto, la pagina di provenienza e il tipo di browser. Vengono eliminati dopo 90 giorni e non sono analizzati a fini pubblicitari.&lt;/p&gt;
&lt;h3&gt;Eliminazione dei tuoi dati&lt;/h3&gt;
&lt;p&gt;I tuoi annunci, messaggi e impostazioni si trovano nella tua cartella dati. Eliminando questa cartella vengono rimossi tutti i dati salvati sul tuo computer. I dati conservati dal servizio di inoltro vengono eliminati automaticamente dopo 90 giorni; su richiesta li eliminiamo subito.&lt;/p&gt;
&lt;h3&gt;Contatti&lt;/h3&gt;
&lt;p&gt;Tessarok, Kalvento Support, E-Mail: support@kalvento.de&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ich habe die Bedingungen gelesen, ggf. ausgedruckt oder gespeichert</source>
        <translation>Ho letto le condizioni ed eventualmente le ho stampate o salvate</translation>
    </message>
    <message>
        <location filename="../PrivacyDialog.cpp" line="+13"/>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einverstanden</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf keinen Fall</source>
        <translation>Assolutamente no</translation>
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
        <translation>Questo utente non accetta messaggi diretti</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Um private Nachrichten zu senden, musst Du selbst Nachrichten akzeptieren. Klicke auf Community, Community Einstellungen, um diese zu aktivieren</source>
        <translation>Per inviare messaggi privati devi accettare tu stesso i messaggi. Clicca su Community, Impostazioni community per attivarli</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Der private Chat wird geöffnet...</source>
        <translation>Apertura della chat privata...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An diesen Benutzer können keine Nachrichten gesendet werden</source>
        <translation>Non è possibile inviare messaggi a questo utente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Privater Chat</source>
        <translation>Chat privata</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Chat konnte aufgrund eines Fehlers nicht geöffnet werden: %1</source>
        <translation>Impossibile aprire la chat a causa di un errore: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chat konnte aufgrund eines Fehlers nicht geöffnet werden</source>
        <translation>Impossibile aprire la chat a causa di un errore</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../LanguageLoader.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <location filename="../../messages/QuestionDialog.ui" line="+6"/>
        <source>Anfrage stellen</source>
        <translation>Invia richiesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über welches Konto soll angefragt werden</source>
        <translation>Con quale account inviare la richiesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deine Anfrage *</source>
        <translation>La tua richiesta *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein Name *</source>
        <translation>Il tuo nome *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deine Telefonnummer</source>
        <translation>Il tuo numero di telefono</translation>
    </message>
    <message>
        <location filename="../../messages/QuestionDialog.cpp" line="+46"/>
        <source>Anfrage zu %1</source>
        <translation>Richiesta su %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Text aus Vorlage wählen...</source>
        <translation>Scegli testo da modello...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vorlagen bearbeiten</source>
        <translation>Modifica modelli</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Du musst einen Namen angeben, was soll Dein Gegenüber denken :)</source>
        <translation>Devi indicare un nome, cosa penserebbe l&apos;altra persona :)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Du musst eine Anfrage hinterlegen, auf was soll Dein Gegenüber antworten?</source>
        <translation>Devi scrivere una richiesta, a cosa dovrebbe rispondere l&apos;altra persona?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das ausgewähle Konto ist nicht mehr vorhanden</source>
        <translation>L&apos;account selezionato non esiste più</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Diese Anfrage ist vielleicht schon beim Verkäufer angekommen (das Senden wurde abgebrochen). Sieh in Deinen Nachrichten nach; um noch einmal zu fragen, ändere den Text.</source>
        <translation>Questa richiesta potrebbe essere già arrivata al venditore (l&apos;invio è stato annullato). Controlla i tuoi messaggi; per chiedere di nuovo, modifica il testo.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Die Anfrage wird an den Verkäufer gesendet...</source>
        <translation>Invio della richiesta al venditore...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Antwort auf die Anfrage ist ausgeblieben (%1). Die Anfrage ist vielleicht trotzdem schon beim Verkäufer angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal fragst.</source>
        <translation>La risposta alla richiesta non è arrivata (%1). La richiesta potrebbe essere arrivata comunque al venditore; controlla i tuoi messaggi prima di chiedere di nuovo.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das Senden wurde abgebrochen. Die Anfrage ist vielleicht trotzdem schon beim Verkäufer angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal fragst.</source>
        <translation>L&apos;invio è stato annullato. La richiesta potrebbe essere arrivata comunque al venditore; controlla i tuoi messaggi prima di chiedere di nuovo.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <location line="+12"/>
        <source>Nachricht konnte nicht gesendet werden</source>
        <translation>Impossibile inviare il messaggio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anfragen für diese Plattform werden derzeit noch nicht unterstüzt</source>
        <translation>Le richieste per questa piattaforma non sono ancora supportate</translation>
    </message>
</context>
<context>
    <name>RestoredDatabaseCheck</name>
    <message>
        <location filename="../../tools/RestoredDatabaseCheck.cpp" line="+88"/>
        <source>Die Sicherung enthält keine Datenbank</source>
        <translation>Il backup non contiene alcun database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datenbank der Sicherung ist leer (0 Byte): %1</source>
        <translation>Il database del backup è vuoto (0 byte): %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sie lässt sich nicht öffnen.</source>
        <translation>non si può aprire.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>die Prüfung ihrer Seiten hat Fehler gefunden.</source>
        <translation>il controllo delle sue pagine ha trovato errori.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>ihre Tabellen lassen sich nicht lesen.</source>
        <translation>le sue tabelle non si possono leggere.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>sie enthält keine Tabellen</source>
        <translation>non contiene tabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sie ist keine Datenbank von Kalvento, es fehlt: %1</source>
        <translation>non è un database di Kalvento; manca: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ihr fehlen Spalten, die dieses Programm braucht und nicht ergänzen kann: %1</source>
        <translation>mancano colonne di cui questo programma ha bisogno e che non può aggiungere: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Datenbank der Sicherung (%1) lässt sich nicht verwenden: %2</source>
        <translation>Il database del backup (%1) non può essere usato: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Sicherung stammt von einer neueren Kalvento-Version: ihre Datenbank hat die Version %1, dieses Programm kennt bis Version %2. Bitte installiere zuerst die neueste Kalvento-Version und stelle die Sicherung dann wieder her.</source>
        <translation>Il backup proviene da una versione più recente di Kalvento: il suo database ha la versione %1, questo programma conosce fino alla versione %2. Installa prima l&apos;ultima versione di Kalvento e poi ripristina il backup.</translation>
    </message>
</context>
<context>
    <name>RestoredPublications</name>
    <message>
        <location filename="../../workers/publishing/RestoredPublications.cpp" line="+48"/>
        <source>Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon online gegangen. Das wird geprüft: hat das Konto dort eine Anzeige, die keiner Anzeige hier gehört, entscheidest Du, außer sie passt genau zu dieser Anzeige und keiner anderen; gesendet wird sie erst, wenn dort keine solche ist.</source>
        <translation>Ripristinato da un backup: l&apos;annuncio potrebbe essere già andato online nel frattempo. Viene verificato: se l&apos;account ha lì un annuncio che non appartiene a nessun annuncio qui, decidi tu, a meno che corrisponda esattamente a questo annuncio e a nessun altro; viene inviato solo se lì non ce n&apos;è nessuno.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon auf %1 online gegangen, und das kann hier nicht geprüft werden. Prüfe das dort und gib die Anzeige dann mit &quot;Erneut probieren&quot; oder &quot;Inserieren abbrechen&quot; frei.</source>
        <translation>Ripristinato da un backup: l&apos;annuncio potrebbe essere andato online su %1 nel frattempo, e qui non è possibile verificarlo. Verificalo lì e poi sblocca l&apos;annuncio con &quot;Erneut probieren&quot; o &quot;Inserieren abbrechen&quot;.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>die Vormerkungen der Veröffentlichungen in %1 sind nicht lesbar</source>
        <translation>le registrazioni delle pubblicazioni in %1 non sono leggibili</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>die Vormerkungen der Veröffentlichungen in %1 können nicht geschrieben werden</source>
        <translation>le registrazioni delle pubblicazioni in %1 non possono essere scritte</translation>
    </message>
</context>
<context>
    <name>Sale</name>
    <message>
        <location filename="../../adops/Sale.cpp" line="+41"/>
        <source>wurde auf %1 für %2 verkauft</source>
        <translation>è stato venduto su %1 per %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Verkauf von &quot;%1&quot; wurde nicht eingetragen: %2</source>
        <translation>La vendita di &quot;%1&quot; non è stata registrata: %2</translation>
    </message>
</context>
<context>
    <name>SaveAsMenu</name>
    <message>
        <location filename="../../widgets/SaveAsMenu.cpp" line="+11"/>
        <source>Anhang speichern...</source>
        <translation>Salva allegato...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wo soll ich den Anhang speichern?</source>
        <translation>Dove devo salvare l&apos;allegato?</translation>
    </message>
</context>
<context>
    <name>SearchAgentActions</name>
    <message>
        <location filename="../SearchAgentActions.cpp" line="+108"/>
        <source>Für einen Suchagenten benötigst Du ein aktives Konto auf einer beliebigen Kleinanzeigen Plattform</source>
        <translation>Per un agente di ricerca ti serve un account attivo su una qualsiasi piattaforma di annunci</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Neue Suche angelegt</source>
        <translation>Nuova ricerca creata</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+292"/>
        <source>Die neuen Suchergebnisse folgen mit der nächsten Aktualisierung</source>
        <translation>I nuovi risultati arriveranno con il prossimo aggiornamento</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Es gibt keinen Suchagenten, der geleert werden könnte.</source>
        <translation>Non c&apos;è nessun agente di ricerca da svuotare.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Räume %1 auf</source>
        <translation>Pulizia di %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+147"/>
        <source>Suchagent aufräumen</source>
        <translation>Pulisci agente di ricerca</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Die Suchagenten wurden geleert</source>
        <translation>Gli agenti di ricerca sono stati svuotati</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Überwachen</source>
        <translation>Monitora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Möchtest Du eine Überwachung für die ausgewählten Käufer einrichten?</source>
        <translation>Vuoi impostare il monitoraggio per i venditori selezionati?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Dieser Marktplatz wird noch nicht unterstützt</source>
        <translation>Questo marketplace non è ancora supportato</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Anzeigen der Anbieter werden abgefragt...</source>
        <translation>Lettura degli annunci dei venditori...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Dieser Nutzer kann nicht überwacht werden, Bestandsliste nicht gefunden</source>
        <translation>Questo utente non può essere monitorato, elenco annunci non trovato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Den Nutzer %1 überwachen wir bereits</source>
        <translation>Stiamo già monitorando l&apos;utente %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzeigen von %1</source>
        <translation>Annunci di %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Nutzer %1 wird überwacht</source>
        <translation>L&apos;utente %1 è monitorato</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Es wurden %n alte Anzeigen aus dem Suchagenten gelöscht</source>
        <translation>
            <numerusform>È stato eliminato %n vecchio annuncio dall&apos;agente di ricerca</numerusform>
            <numerusform>Sono stati eliminati %n vecchi annunci dall&apos;agente di ricerca</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchAgentIds</name>
    <message>
        <location filename="../../db/SearchAgentIds.cpp" line="+68"/>
        <source>Es können keine weiteren Suchagenten angelegt werden: alle %1 Plätze sind belegt. Lösche zuerst einen Suchagenten, den Du nicht mehr brauchst.</source>
        <translation>Non è possibile creare altri agenti di ricerca: tutti i %1 posti sono occupati. Elimina prima un agente di ricerca che non ti serve più.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Der Suchagent konnte nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare l&apos;agente di ricerca: %1</translation>
    </message>
</context>
<context>
    <name>SearchAgentSetup</name>
    <message>
        <location filename="../../searchagents/SearchAgentSetup.ui" line="+8"/>
        <source>Einstellungen zum Suchagenten</source>
        <translation>Impostazioni dell&apos;agente di ricerca</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemeine Einstellungen</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folgende Begriffe für alle Agenten ignorieren</source>
        <translation>Ignora questi termini per tutti gli agenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einzelne Begriffe mit Komma trennen, Groß- und Kleinschreibung wird beachtet</source>
        <translation>Separa i singoli termini con virgole, maiuscole e minuscole contano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Begriffe, die mit einem * beginnen werden unabhängig von Groß- und Kleinschreibung geprüft</source>
        <translation>I termini che iniziano con * vengono controllati senza distinguere maiuscole e minuscole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigenduplikate verhindern, sofern diese in verschiedenen Agenten vorkommen</source>
        <translation>Evita annunci duplicati se compaiono in agenti diversi</translation>
    </message>
    <message>
        <location filename="../../searchagents/SearchAgentSetup.cpp" line="+33"/>
        <source>Die Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
</context>
<context>
    <name>SearchAndReplace</name>
    <message>
        <location filename="../../adops/SearchAndReplace.ui" line="+6"/>
        <source>Suchen und Ersetzen</source>
        <translation>Cerca e sostituisci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In folgenden Feldern</source>
        <translation>Nei seguenti campi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Suche nach</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ersetzen durch</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Einstellungsmöglichkeiten</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groß- und Kleinschreibung ignorieren</source>
        <translation>Ignora maiuscole e minuscole</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bei leerer Suche vor Text einfügen</source>
        <translation>Con ricerca vuota, inserisci all&apos;inizio del testo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bei leerer Suche nach Text einfügen</source>
        <translation>Con ricerca vuota, inserisci alla fine del testo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Hinweis:&lt;/b&gt; Dieser Vorgang kann nicht rückgängig gemacht werden! Sichere Deine Daten.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; questa operazione non può essere annullata! Fai un backup dei tuoi dati.</translation>
    </message>
    <message>
        <location filename="../../adops/SearchAndReplace.cpp" line="+35"/>
        <source>Titel</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notizen</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strasse</source>
        <translation>Via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Postleitzahl</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Freifeld %1</source>
        <translation>Campo libero %1</translation>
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
        <translation>Immagine %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Markierung %%%% darf nur einmal am Anfang oder am Ende des Suchbegriffs stehen</source>
        <translation>Il marcatore %%%% può comparire solo una volta, all&apos;inizio o alla fine del termine di ricerca</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Du musst mindestens ein Feld auswählen, in dem Inhalte ersetzt werden sollen</source>
        <translation>Devi scegliere almeno un campo in cui sostituire i contenuti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Suchbegriff und der Ergebnistext können nicht beide leer sein</source>
        <translation>Il termine di ricerca e il testo sostitutivo non possono essere entrambi vuoti</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n Anzeige(n) wurden geändert</source>
        <translation>
            <numerusform>%n annuncio è stato modificato</numerusform>
            <numerusform>%n annunci sono stati modificati</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Anzeigen konnten nicht gelesen werden: %1</source>
        <translation>Impossibile leggere gli annunci: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Preis der Anzeige %1 wäre danach keine ganze Zahl: %2</source>
        <translation>Il prezzo dell&apos;annuncio %1 non sarebbe più un numero intero: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+196"/>
        <source>Abgebrochen: %n Anzeige(n) wurden geändert, die übrigen sind unverändert.</source>
        <translation>
            <numerusform>Annullato: %n annuncio è stato modificato, gli altri sono invariati.</numerusform>
            <numerusform>Annullato: %n annunci sono stati modificati, gli altri sono invariati.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Änderung konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare la modifica: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Anzeige(n) wurden geändert, die übrigen sind unverändert.</source>
        <translation>
            <numerusform>%n annuncio è stato modificato, gli altri sono invariati.</numerusform>
            <numerusform>%n annunci sono stati modificati, gli altri sono invariati.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-45"/>
        <source>wurde per Suchen und Ersetzen geändert, Feld %1</source>
        <translation>è stato modificato con Cerca e sostituisci, campo %1</translation>
    </message>
</context>
<context>
    <name>SearchResultFiler</name>
    <message>
        <location filename="../../searchagents/SearchResultFiler.cpp" line="+408"/>
        <source>%1 für %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Gefundene Anzeigen wurden nicht aktualisiert:</source>
        <translation>Gli annunci trovati non sono stati aggiornati:</translation>
    </message>
</context>
<context>
    <name>SecondListing</name>
    <message>
        <location filename="../../workers/adsync/SecondListing.cpp" line="+61"/>
        <source>&quot;%1&quot; (noch ohne Nummer, zurückgehalten)</source>
        <translation>&quot;%1&quot; (ancora senza numero, trattenuto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; (AnzNr %2)</source>
        <translation>&quot;%1&quot; (n. annuncio %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start unbekannt</source>
        <translation>inizio sconosciuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AnzNr %1 (&quot;%2&quot;, %3 €, %4)</source>
        <translation>n. %1 (&quot;%2&quot;, %3 €, %4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auf %1 wurde die Anzeige %2 neu eingelesen. Titel und Preis hat auch %3: vielleicht ist sie doppelt online. Prüfe das dort und beende die überzählige.</source>
        <translation>Su %1 è stato letto come nuovo l&apos;annuncio %2. Lo stesso titolo e prezzo li ha anche %3: forse è online due volte. Verifica lì e termina quello in più.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auf %1 ist die Anzeige %2 online. Sie kann zu %3 gehören und wird nicht eingelesen, solange diese zurückgehalten ist. Prüfe das dort und gib die Anzeige dann frei.</source>
        <translation>Su %1 è online l&apos;annuncio %2. Può appartenere a %3 e non viene letto finché quello è trattenuto. Verifica lì e poi sblocca l&apos;annuncio.</translation>
    </message>
</context>
<context>
    <name>ServerReachability</name>
    <message>
        <location filename="../../db/ServerReachability.cpp" line="+37"/>
        <source>Was gespeichert ist, bleibt auf dem Server erhalten; ein offenes Bearbeitungsfenster behält seinen Text, bis Du wieder speichern kannst. Die Verbindung wird von selbst wieder hergestellt, sobald der Server antwortet.</source>
        <translation>Ciò che è salvato resta sul server; una finestra di modifica aperta conserva il suo testo finché potrai salvare di nuovo. La connessione viene ripristinata da sola appena il server risponde.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Verbindung zum Datenbankserver %1 steht wieder.</source>
        <translation>La connessione al server del database %1 è di nuovo attiva.</translation>
    </message>
</context>
<context>
    <name>ServerSession</name>
    <message>
        <location filename="../../db/ServerSession.cpp" line="+151"/>
        <source>Die abgebrochene Verbindung zum Datenbankserver läuft dort noch. Was sie zuletzt ändern sollte, lässt sich erst nachsehen, wenn sie beendet ist; bitte versuche es gleich noch einmal.</source>
        <translation>La connessione interrotta al server del database è ancora attiva sul server. Ciò che doveva modificare per ultimo si può verificare solo quando sarà terminata; riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>SessionTls</name>
    <message>
        <location filename="../../db/SessionTls.cpp" line="+474"/>
        <source>Die Verbindung zum Datenbankserver %1 wurde getrennt: verlangt ist eine verschlüsselte Verbindung (tls=true in mysql.setup), sie kam aber unverschlüsselt zustande. Entweder bietet der Server kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Vor dieser Prüfung ging nur die Anmeldung unverschlüsselt über das Netz: Benutzername, Datenbankname und die aus dem Passwort berechnete Antwort auf die Anmeldefrage des Servers, nicht das Passwort selbst. Wer die Verschlüsselung entfernt hat, kann diese eine Anmeldung selbst nutzen; ändere im Zweifel das Passwort. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation>La connessione al server del database %1 è stata chiusa: è richiesta una connessione cifrata (tls=true in mysql.setup), ma è stata stabilita senza cifratura. O il server non offre TLS, o qualcuno lungo il percorso ha rimosso la cifratura. Prima di questo controllo è passato in chiaro solo l&apos;accesso: nome utente, nome del database e la risposta alla richiesta di accesso del server calcolata dalla password, non la password stessa. Chi ha rimosso la cifratura può usare lui stesso questo accesso; nel dubbio cambia la password. Su questa connessione non è stato letto né scritto alcun dato.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: verlangt ist eine verschlüsselte Verbindung (tls=true in mysql.setup), die Verbindung ist aber unverschlüsselt. Entweder bietet der Server kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Weder das Passwort noch die daraus berechnete Antwort auf die Anmeldefrage des Servers wurde gesendet. Benutzername und Datenbankname können unverschlüsselt über das Netz gegangen sein. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation>L&apos;accesso al server del database %1 è stato interrotto: è richiesta una connessione cifrata (tls=true in mysql.setup), ma la connessione non è cifrata. O il server non offre TLS, o qualcuno lungo il percorso ha rimosso la cifratura. Non sono state inviate né la password né la risposta alla richiesta di accesso del server calcolata da essa. Il nome utente e il nome del database possono essere passati in chiaro sulla rete. Su questa connessione non è stato letto né scritto alcun dato.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: der Server verlangt das Passwort im Klartext, die Verbindung ist aber nicht verschlüsselt. Das Passwort wurde nicht gesendet. Schalte TLS ein (tls=true in mysql.setup) oder lass den Benutzer am Server ein anderes Anmeldeverfahren nutzen.</source>
        <translation>L&apos;accesso al server del database %1 è stato interrotto: il server chiede la password in chiaro, ma la connessione non è cifrata. La password non è stata inviata. Attiva TLS (tls=true in mysql.setup) oppure fai usare all&apos;utente sul server un altro metodo di accesso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Anmeldung am Datenbankserver %1 wurde abgebrochen: das Anmeldeverfahren des Servers verschlüsselt das Passwort mit dem Schlüssel des Servers, und den müsste der Server über die unverschlüsselte Verbindung schicken, wo ihn jeder auf dem Weg unterschieben kann. Das Passwort wurde nicht gesendet. Schalte TLS ein (tls=true in mysql.setup) oder trage in mysql.setup unter serverpublickey die Datei mit dem öffentlichen Schlüssel des Servers ein.</source>
        <translation>L&apos;accesso al server del database %1 è stato interrotto: il metodo di accesso del server cifra la password con la chiave del server, e il server dovrebbe inviare quella chiave sulla connessione non cifrata, dove chiunque lungo il percorso può sostituirla. La password non è stata inviata. Attiva TLS (tls=true in mysql.setup) oppure indica in mysql.setup, alla voce serverpublickey, il file con la chiave pubblica del server.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das Zertifikat des Datenbankservers ist nicht auf %1 ausgestellt. Die Verbindung wurde vor der Anmeldung abgebrochen, das Passwort wurde nicht gesendet. Trage in mysql.setup unter hostname den Namen ein, auf den das Zertifikat des Servers ausgestellt ist.</source>
        <translation>Il certificato del server del database non è stato emesso per %1. La connessione è stata interrotta prima dell&apos;accesso; la password non è stata inviata. Indica in mysql.setup, alla voce hostname, il nome per cui è stato emesso il certificato del server.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Verbindung zum Datenbankserver %1 wurde getrennt: ob sein Zertifikat auf diesen Namen ausgestellt ist, wurde nicht geprüft. Daten wurden über diese Verbindung keine gelesen oder geschrieben.</source>
        <translation>La connessione al server del database %1 è stata chiusa: non è stato verificato se il suo certificato è stato emesso per questo nome. Su questa connessione non sono stati letti né scritti dati.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Datenbankserver %1 zeigt ein Zertifikat, dem dieser Rechner nicht vertraut. Die Verbindung wurde nicht aufgebaut. Trage in mysql.setup unter tlsca die Datei der Zertifizierungsstelle ein, die das Zertifikat des Servers ausgestellt hat.</source>
        <translation>Il server del database %1 presenta un certificato di cui questo computer non si fida. La connessione non è stata stabilita. Inserisci in mysql.setup alla voce tlsca il file dell&apos;autorità di certificazione che ha emesso il certificato del server.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die verschlüsselte Verbindung zum Datenbankserver %1 kam nicht zustande (TLS). Die Verbindung wurde nicht aufgebaut.</source>
        <translation>Non è stato possibile stabilire la connessione cifrata al server del database %1 (TLS). La connessione non è stata stabilita.</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <location filename="../../settings/SettingsLock.cpp" line="+22"/>
        <source>Passworteingabe</source>
        <translation>Inserimento password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitte Passwort eingeben</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das eingegegebene Passwort war leider nicht richtig</source>
        <translation>Purtroppo la password inserita non era corretta</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <location filename="../../settings/Setup.ui" line="+30"/>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entsperren</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Konten</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Übersicht der eingerichteten Konten</source>
        <translation>Panoramica degli account configurati</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+811"/>
        <source>Konto löschen</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <location line="-788"/>
        <source>Neues Konto hinzufügen</source>
        <translation>Aggiungi nuovo account</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Optionen</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzeigen allgemein</source>
        <translation>Annunci in generale</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei Auswahl eines Ordners Anzeigen aus allen Unterordnern anzeigen</source>
        <translation>Alla selezione di una cartella mostra gli annunci di tutte le sottocartelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bei Auswahl des &quot;Aktiv&quot; Ordners Anzeigen aus allen Unterordnern anzeigen</source>
        <translation>Alla selezione della cartella &quot;Attivi&quot; mostra gli annunci di tutte le sottocartelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kontenauswahlliste in der Hauptübersicht anzeigen</source>
        <translation>Mostra l&apos;elenco degli account nella vista principale</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anwendung in Tray minimieren</source>
        <translation>Riduci l&apos;applicazione nell&apos;area di notifica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anzeigen mit einer Restlaufzeit von 7 Tagen automatisch verlängern</source>
        <translation>Estendi automaticamente gli annunci con 7 giorni rimanenti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Konten automatisch synchronisieren (neue Anzeigen, Status bestehender Anzeigen...)</source>
        <translation>Sincronizza automaticamente gli account (nuovi annunci, stato degli annunci esistenti...)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kleinanzeigen PRO Premium (Titel bis zu 200 Zeichen)</source>
        <translation>kleinanzeigen PRO Premium (titoli fino a 200 caratteri)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Passwortschutz für Einstellungen</source>
        <translation>Protezione con password per le impostazioni</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Anzeigesprache</source>
        <translation>Lingua di visualizzazione</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Darstellung</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dark-Mode nutzen (Neustart erforderlich)</source>
        <translation>Usa la modalità scura (riavvio necessario)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Eigenen Browser festlegen</source>
        <translation>Imposta il tuo browser</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Aktuelle Auwahl entfernen und Standardbrowser nutzen</source>
        <translation>Rimuovi la scelta attuale e usa il browser predefinito</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Testen...</source>
        <translation>Prova...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sauberkeit</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anzeigen älter als 7 Tage automatisch aus dem Suchagent löschen</source>
        <translation>Elimina automaticamente dall&apos;agente di ricerca gli annunci più vecchi di 7 giorni</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vorlage nach erfolgreichem inserieren löschen</source>
        <translation>Elimina il modello dopo la pubblicazione riuscita</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zielverzeichnis für Datensicherungen</source>
        <translation>Cartella di destinazione dei backup</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Datenverzeichnis ändern (nicht in der MySQL Version ändern)</source>
        <translation>Cambia la cartella dei dati (non cambiarla nella versione MySQL)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Benachrichtigungen</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Desktopbenachrichtigungen anzeigen</source>
        <translation>Mostra notifiche sul desktop</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aktualisierte oder neue Konversationen als eigenes Popup-Fenster anzeigen</source>
        <translation>Mostra le conversazioni nuove o aggiornate in una finestra pop-up propria</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PopUps für Nachrichten anzeigen, die älter sind</source>
        <translation>Mostra pop-up per i messaggi più vecchi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Töne</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Suchagent</source>
        <translation>Agente di ricerca</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+66"/>
        <source>Standardsound abspielen</source>
        <translation>Riproduci il suono predefinito</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+113"/>
        <source>Nachrichten</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>E-Mail Benachrichtigung</source>
        <translation>Notifica via e-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Per E-Mail über neue Suchergebnisse informieren</source>
        <translation>Informa via e-mail sui nuovi risultati di ricerca</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Benachrichtigungen an folgende E-Mailadresse senden:</source>
        <translation>Invia le notifiche a questo indirizzo e-mail:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Hier findest Du die Möglichkeit, Vorlagen für Nachrichten anzulegen</source>
        <translation>Qui puoi creare modelli per i messaggi</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Neue Vorlage</source>
        <translation>Nuovo modello</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+114"/>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Vorlage löschen</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Schnittstellen</source>
        <translation>Interfacce</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Übersicht der externen Datenquellen</source>
        <translation>Panoramica delle fonti di dati esterne</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>WaWi Schnittstelle</source>
        <translation>Interfaccia gestionale</translation>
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
        <translation>Disattiva</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Aktualisierung in Minuten</source>
        <translation>Aggiornamento in minuti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mindestens 15 Minuten</source>
        <translation>Almeno 15 minuti</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Shop Schnittstelle</source>
        <translation>Interfaccia negozio</translation>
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
        <translation>Personalizzata</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Makros</source>
        <translation>Macro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Globale Texte als Makro oder Kürzel für Beschreibungen</source>
        <translation>Testi globali come macro o abbreviazioni per le descrizioni</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Neues Makro anlegen</source>
        <translation>Crea nuova macro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Makro ändern</source>
        <translation>Modifica macro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Makro löschen</source>
        <translation>Elimina macro</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../settings/Setup.cpp" line="+85"/>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Du kannst Makros in Beschreibungen oder Nachrichten mit Eingabe des Kürzels und drücken der Return Taste verwenden. Auch in Vorlagen als $name$ fest hinterlegen.</source>
        <translation>Puoi usare le macro nelle descrizioni o nei messaggi digitando l&apos;abbreviazione e premendo Invio. Puoi anche inserirle nei modelli come $name$.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gib Dir einen beliebigen Nickname</source>
        <translation>Scegli un nickname qualsiasi</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Schütze Deinen Namen mit einem Passwort</source>
        <translation>Proteggi il tuo nome con una password</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Profilbild</source>
        <translation>Immagine del profilo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Wähle Dein Profilbild aus...</source>
        <translation>Scegli la tua immagine del profilo...</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../settings/SetupOptionControls.cpp" line="+294"/>
        <source>Optimale Auflösung: 128x128, die Bildgröße darf 100kb nicht übersteigen.</source>
        <translation>Risoluzione ottimale: 128x128, l&apos;immagine non deve superare 100kb.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Speichern und anmelden / registrieren</source>
        <translation>Salva e accedi / registrati</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Private Nachrichten zulassen</source>
        <translation>Consenti messaggi privati</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Profilbilder anzeigen</source>
        <translation>Mostra immagini del profilo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>MySQL</source>
        <translation>MySQL</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>MySQL aktivieren</source>
        <translation>Attiva MySQL</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>MySQL Hosting bei uns abonnieren (optional)</source>
        <translation>Abbonati al nostro hosting MySQL (facoltativo)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Host (IP/Hostname)</source>
        <translation>Host (IP/nome host)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>z.B. die IP-Adresse des MySQL Servers, oder localhost</source>
        <translation>ad es. l&apos;indirizzo IP del server MySQL, oppure localhost</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port (Standard 3306)</source>
        <translation>Porta (predefinita 3306)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datenbankname</source>
        <translation>Nome del database</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Benutzername</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Verbindung testen</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verschlüsselung: Steht in der Datei mysql.setup tls=true, arbeitet Kalvento nur über eine verschlüsselte Verbindung (TLS): Bietet der Server bei der Anmeldung kein TLS an (er hat keines, oder jemand hat es auf dem Weg entfernt), bricht Kalvento die Anmeldung ab, bevor das Passwort oder die daraus berechnete Antwort auf die Anmeldefrage des Servers hinausgeht; Benutzername und Datenbankname können dabei unverschlüsselt über das Netz gehen. Ist eine Verbindung nach der Anmeldung dennoch unverschlüsselt, trennt Kalvento sie, bevor Daten darüber gehen. Das Passwort sendet Kalvento nie über eine unverschlüsselte Verbindung, weder im Klartext noch mit einem Schlüssel verschlüsselt, den der Server erst über diese Verbindung schicken müsste; verlangt der Server das, trage tls=true oder unter serverpublickey die Datei mit dem öffentlichen Schlüssel des Servers ein. Geprüft wird die Zertifikatskette des Servers (gegen die Datei aus tlsca oder die Zertifizierungsstellen des Systems) und, vor der Anmeldung, ob das Zertifikat auf den oben eingetragenen Host ausgestellt ist; ist es das nicht, kommt keine Verbindung zustande.</source>
        <translation>Cifratura: con tls=true nel file mysql.setup, Kalvento lavora solo su una connessione cifrata (TLS): se all&apos;accesso il server non offre TLS (non ne ha, o qualcuno l&apos;ha rimosso lungo il percorso), Kalvento interrompe l&apos;accesso prima che partano la password o la risposta alla richiesta di accesso del server calcolata da essa; il nome utente e il nome del database possono passare in chiaro sulla rete. Se dopo l&apos;accesso una connessione non è comunque cifrata, Kalvento la chiude prima che vi passino dati. Kalvento non invia mai la password su una connessione non cifrata, né in chiaro né cifrata con una chiave che il server dovrebbe prima inviare su quella connessione; se il server lo richiede, indica tls=true oppure, alla voce serverpublickey, il file con la chiave pubblica del server. Viene verificata la catena di certificati del server (con il file indicato in tlsca o con le autorità di certificazione del sistema) e, prima dell&apos;accesso, se il certificato è stato emesso per l&apos;host indicato sopra; se non lo è, la connessione non viene stabilita.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dieser Arbeitsplatz soll Daten synchronisieren</source>
        <translation>Questa postazione deve sincronizzare i dati</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Zentraler Speicherort für Bilder</source>
        <translation>Posizione centrale per le immagini</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Netzlaufwerk (Dropbox, externe Festplatte etc.)</source>
        <translation>Unità di rete (Dropbox, disco esterno ecc.)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Lokale Daten übertragen (MySQL Datenbank wird geleert)</source>
        <translation>Trasferisci i dati locali (il database MySQL viene svuotato)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>MySQL Daten in die lokale Datenbank übertragen (lokale Datenbank wird geleert)</source>
        <translation>Trasferisci i dati MySQL nel database locale (il database locale viene svuotato)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die lokalen Daten kannst Du übertragen, sobald der Kalvento mit aktiver MySQL gestartet wurde</source>
        <translation>Puoi trasferire i dati locali non appena Kalvento è stato avviato con MySQL attivo</translation>
    </message>
    <message>
        <location filename="../../settings/Setup.cpp" line="-2"/>
        <source>Kalvento mit MySQL nutzen</source>
        <translation>Usa Kalvento con MySQL</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sprache des Betriebssystems automatisch wählen</source>
        <translation>Usa automaticamente la lingua del sistema operativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Darstellungsskalierung 100%</source>
        <translation>Scala di visualizzazione 100%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 95%</source>
        <translation>Scala di visualizzazione 95%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung 90%</source>
        <translation>Scala di visualizzazione 90%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 85%</source>
        <translation>Scala di visualizzazione 85%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung 80%</source>
        <translation>Scala di visualizzazione 80%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Darstellungsskalierung 75%</source>
        <translation>Scala di visualizzazione 75%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellungsskalierung System</source>
        <translation>Scala di visualizzazione del sistema</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>Bezeichnung</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Vorlagenname</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vorlagentext</source>
        <translation>Testo del modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kürzel</source>
        <translation>Abbreviazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Datenschutzbestimmungen</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Einstellung &quot;%1&quot; konnte nicht gespeichert werden. Die Einstellungen bleiben geöffnet.</source>
        <translation>Non è stato possibile salvare l&apos;impostazione &quot;%1&quot;. Le impostazioni restano aperte.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Du musst eine gültige E-Mail-Adresse für E-Mailbenachrichtigungen angeben</source>
        <translation>Devi indicare un indirizzo e-mail valido per le notifiche via e-mail</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Bitte starte neu, um die Datenverzeichnisänderung zu aktivieren.</source>
        <translation>Riavvia per attivare la modifica della cartella dati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Darstellungsskalierung</source>
        <translation>Scala di visualizzazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eigener Browser</source>
        <translation>Browser personale</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Sprache wird beim nächsten Neustart geändert</source>
        <translation>La lingua verrà cambiata al prossimo riavvio</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Starte Kalvento neu, um die MySQL Datenbank zu nutzen</source>
        <translation>Riavvia Kalvento per usare il database MySQL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starte Kalvento neu, um zurück auf die lokale Datenbank zu wechseln</source>
        <translation>Riavvia Kalvento per tornare al database locale</translation>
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
        <translation>Modifica account</translation>
    </message>
    <message>
        <location filename="../../settings/SetupAccounts.cpp" line="+38"/>
        <source>Die Konten konnten nicht gelesen werden. Sie sind unverändert gespeichert; öffne die Einstellungen später noch einmal.</source>
        <translation>Non è stato possibile leggere gli account. Sono salvati invariati; riapri le impostazioni più tardi.</translation>
    </message>
    <message>
        <location line="+114"/>
        <location filename="../../settings/SetupInterfaces.cpp" line="-44"/>
        <location filename="../../settings/SetupLists.cpp" line="+114"/>
        <location line="+48"/>
        <source>Löschen bestätigen</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Soll das Konto - %1 - wirklich gelöscht werden?</source>
        <translation>Eliminare davvero l&apos;account - %1 -?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Übertragung bestätigen</source>
        <translation>Conferma trasferimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achtung! Die bestehenden Anzeigen von - %1 - werden in die gelöschten verschoben und das Konto entfernt. Dennoch löschen?</source>
        <translation>Attenzione! Gli annunci esistenti di - %1 - vengono spostati tra quelli eliminati e l&apos;account viene rimosso. Eliminare comunque?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Konto wurde nicht gelöscht: %1</source>
        <translation>L&apos;account non è stato eliminato: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Löschen wurde abgebrochen, es wurde nichts gelöscht.</source>
        <translation>L&apos;eliminazione è stata annullata, non è stato eliminato nulla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ob das Konto gelöscht wurde, ist unbekannt: %1</source>
        <translation>Non si sa se l&apos;account sia stato eliminato: %1</translation>
    </message>
    <message>
        <location filename="../../settings/SetupInterfaces.cpp" line="-20"/>
        <source>Die Schnittstelle konnte nicht umgeschaltet werden: %1</source>
        <translation>Non è stato possibile commutare l&apos;interfaccia: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(Inaktiv)</source>
        <translation>(Inattiva)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>Aktivieren</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Ich lösche die Schnittstelle und alle eingelesenen Artikel (Nicht die aktiven). Die Verbindungen der aktiven Anzeigen werden getrennt. Soll ich fortfahren?</source>
        <translation>Elimino l&apos;interfaccia e tutti gli articoli importati (non quelli attivi). I collegamenti degli annunci attivi vengono separati. Procedo?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Konnte die Ordner nicht löschen, ich breche ab: %1</source>
        <translation>Impossibile eliminare le cartelle, interrompo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Konnte die Ordnermappings nicht löschen, ich breche ab: %1</source>
        <translation>Impossibile eliminare le associazioni delle cartelle, interrompo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Konnte die Artikel nicht löschen, ich breche ab: %1</source>
        <translation>Impossibile eliminare gli articoli, interrompo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Schnittstelle wurde nicht gelöscht: %1</source>
        <translation>L&apos;interfaccia non è stata eliminata: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Schnittstelle wurde gelöscht. Solltest Du diese neu einrichten, kannst Du über Hilfe, Wartung, SKU Verbindungen herstellen die aktiven Artikel wieder mit den neu eingelesenen verbinden</source>
        <translation>L&apos;interfaccia è stata eliminata. Se la configuri di nuovo, puoi ricollegare gli articoli attivi a quelli importati tramite Aiuto, Manutenzione, Crea collegamenti SKU</translation>
    </message>
    <message>
        <location filename="../../settings/SetupLists.cpp" line="-48"/>
        <source>Soll die ausgewählte Vorlage endgültig gelöscht werden?</source>
        <translation>Eliminare definitivamente il modello selezionato?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die ausgewählte Vorlage konnte nicht gelöscht werden, Fehlermeldung:</source>
        <translation>Non è stato possibile eliminare il modello selezionato, messaggio di errore:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Soll das ausgewählte Makros endgültig gelöscht werden?</source>
        <translation>Eliminare definitivamente la macro selezionata?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das ausgewählten Makros konnte nicht gelöscht werden, Fehlermeldung: %1</source>
        <translation>Non è stato possibile eliminare la macro selezionata, messaggio di errore: %1</translation>
    </message>
    <message>
        <location filename="../../settings/SetupMySql.cpp" line="+32"/>
        <source>Bildpfad auswählen</source>
        <translation>Scegli la cartella delle immagini</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Die Verbindung wurde erfolgreich hergestellt</source>
        <translation>La connessione è stata stabilita correttamente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Datenübertragung</source>
        <translation>Trasferimento dati</translation>
    </message>
    <message>
        <location filename="../../settings/SetupOptionControls.cpp" line="-238"/>
        <source>Wähle einen Sound aus</source>
        <translation>Scegli un suono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Soundformate</source>
        <translation>Tutti i formati audio</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Der Ton konnte nicht übernommen werden: %1</source>
        <translation>Non è stato possibile acquisire il suono: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Testsignal</source>
        <translation>Segnale di prova</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dies ist eine Testnachricht mit Ton</source>
        <translation>Questo è un messaggio di prova con suono</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Wähle Deinen Browser aus</source>
        <translation>Scegli il tuo browser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Programme</source>
        <translation>Tutti i programmi</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+33"/>
        <source>Die gewählte Datei ist kein ausführbares Programm</source>
        <translation>Il file scelto non è un programma eseguibile</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ich führe folgenden Befehl aus:</source>
        <translation>Eseguo il seguente comando:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Zielverzeichnis für Datensicherungen auswählen</source>
        <translation>Scegli la cartella di destinazione dei backup</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vor der Änderung des Pfades sollten alle Daten bereits am Zielort vorhanden sein, falls nicht, breche ab und klicke auf Hilfe - Datenverzeichnis öffnen. Kopiere den Inhalt zuvor an den gewünschten Ort</source>
        <translation>Prima di cambiare il percorso tutti i dati dovrebbero già trovarsi nella destinazione; altrimenti annulla e fai clic su Aiuto - Apri cartella dati. Copia prima il contenuto nella posizione desiderata</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datenpfad öffnen</source>
        <translation>Apri percorso dati</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Daten konnten im ausgewählten Verzeichnis nicht gefunden werden</source>
        <translation>Non è stato possibile trovare i dati nella cartella scelta</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Passworteingabe</source>
        <translation>Inserimento password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitte Passwort eingeben</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Das eingegegebene Passwort war leider nicht richtig</source>
        <translation>Purtroppo la password inserita non era corretta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Wähle ein Bild aus</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Bildformate</source>
        <translation>Tutti i formati immagine</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Das Bild ist größer als 100kb, wähle ein anderes aus</source>
        <translation>L&apos;immagine è più grande di 100kb, scegline un&apos;altra</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Das Chat-Konto wird geprüft...</source>
        <translation>Verifica dell&apos;account della chat...</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Das Profilbild wird hochgeladen...</source>
        <translation>Caricamento dell&apos;immagine del profilo...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das Bild konnte nicht hochgeladen werden: %1</source>
        <translation>Non è stato possibile caricare l&apos;immagine: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccount</name>
    <message>
        <location filename="../../accounts/SetupAccount.ui" line="+7"/>
        <source>Konto bearbeiten</source>
        <translation>Modifica account</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zugangsdaten</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partner-ID</source>
        <translation>ID partner</translation>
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
        <translation>L&apos;ID partner serve solo per i negozi sul marketplace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email / Benutzername *</source>
        <translation>E-mail / nome utente *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neuen Token erstellen</source>
        <translation>Crea nuovo token</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passwort *</source>
        <translation>Password *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kontoname</source>
        <translation>Nome account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standardwährung *</source>
        <translation>Valuta predefinita *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dein Wohnsitz *</source>
        <translation>La tua residenza *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Konto ist aktiv</source>
        <translation>Account attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Konto wird gewerblich genutzt</source>
        <translation>Account usato a scopo commerciale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kontaktdaten</source>
        <translation>Dati di contatto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name *</source>
        <translation>Nome *</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strasse</source>
        <translation>Via</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telefon</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Land *</source>
        <translation>Paese *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Postleitzahl *</source>
        <translation>CAP *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ort</source>
        <translation>Località</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es wird nur der ungefähre Standort öffentlich angezeigt.</source>
        <translation>Viene mostrata pubblicamente solo la posizione approssimativa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geschäftlich</source>
        <translation>Professionale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechtliche Angaben bei gewerblichen Händlern</source>
        <translation>Dati legali per i venditori professionali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signaturen</source>
        <translation>Firme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Fußzeile unter Anzeigen</source>
        <translation>Piè di pagina automatico sotto gli annunci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Signatur für Nachrichten</source>
        <translation>Firma automatica per i messaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoresponder</source>
        <translation>Risposta automatica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatische Antwort bei Erstkontakt zu Anzeigen</source>
        <translation>Risposta automatica al primo contatto sugli annunci</translation>
    </message>
    <message>
        <location filename="../../accounts/SetupAccount.cpp" line="+104"/>
        <source>Prüfe ggf., ob Du verpflichtet bist, Widerruf und AGBs in die gesetzlichen Angaben aufzunehmen (&lt;a href=&quot;%1&quot;&gt;mehr dazu online&lt;/a&gt;). ** am Anfang und Ende des gewünschten Texts hinzufügen, um diesen zu fetten.</source>
        <translation>Verifica se sei tenuto a inserire il diritto di recesso e le condizioni generali nelle note legali (&lt;a href=&quot;%1&quot;&gt;maggiori informazioni online&lt;/a&gt;). Aggiungi ** all&apos;inizio e alla fine del testo desiderato per metterlo in grassetto.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+5"/>
        <source>Bitte auswählen</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nur Abholung</source>
        <translation>Solo ritiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur Versand</source>
        <translation>Solo spedizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versand und Abholung</source>
        <translation>Spedizione e ritiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versandvorauswahl</source>
        <translation>Spedizione predefinita</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Ich habe ein gewerbliches shpock+ Konto</source>
        <translation>Ho un account professionale shpock+</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Nummer muss bei Quoka online in den Kontakten sein</source>
        <translation>Il numero deve essere presente nei contatti online su Quoka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitte gib Deine Adresse oder Straße  an</source>
        <translation>Indica il tuo indirizzo o la via</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standort *</source>
        <translation>Posizione *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff</source>
        <translation>Termine di ricerca</translation>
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
        <translation>Nessun inserimento richiesto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Benutzername *</source>
        <translation>Nome utente *</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Impressum (Wenn Gewerblich) - (%1/%2 Zeichen)</source>
        <translation>Note legali (se professionale) - (%1/%2 caratteri)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Die Angabe eines ungefähren Standorts ist Pflicht, versuche ihn über Deine Strasse zu finden</source>
        <translation>La posizione approssimativa è obbligatoria, prova a trovarla tramite la via</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wähle bitte eine Währung aus, die als Standard für Deine Anzeigen gilt</source>
        <translation>Scegli una valuta da usare come predefinita per i tuoi annunci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Telefonnummer ist eine Pflichtangabe auf willhaben.at</source>
        <translation>Il numero di telefono è obbligatorio su willhaben.at</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Fußzeile darf keine E-Mailadresse enthalten, ein Impressum muss ggf. unter &quot;Geschäftliches&quot;</source>
        <translation>Il piè di pagina non può contenere indirizzi e-mail; le note legali vanno eventualmente in &quot;Professionale&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitte eine E-Mailadresse angeben</source>
        <translation>Indica un indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitte einen Benutzernamen oder E-Mailadresse angeben</source>
        <translation>Indica un nome utente o un indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Impressum darf max. 65500 Zeichen haben</source>
        <translation>Le note legali possono avere al massimo 65500 caratteri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte Passwort angeben</source>
        <translation>Indica la password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte einen Namen angeben</source>
        <translation>Indica un nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bitte eine Postleitzahl angeben</source>
        <translation>Indica un CAP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Als gewerblicher Anbieter unterliegst Du unter anderem einer Impressum Pflicht! Eine Unterlassung kann zur Abmahnung führen, hinterlege es in den geschäftlichen Angaben</source>
        <translation>Come venditore professionale sei tenuto, tra l&apos;altro, a pubblicare le note legali! Se mancano rischi una diffida: inseriscile nei dati professionali</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> an, um vorerst eingeloggt zu bleiben. Nach erfolgreichem Login schließt sich das Fenster automatisch</source>
        <translation> per restare connesso per ora. Dopo l&apos;accesso la finestra si chiude automaticamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es öffnet sich nun der Browser, logge Dich bei shpock ein, hake </source>
        <translation>Ora si apre il browser: accedi a shpock e spunta </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&quot;Angemeldet bleiben&quot;</source>
        <translation>&quot;Angemeldet bleiben&quot;</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Es öffnet sich nun der Browser, logge Dich bei willhaben ein, hake </source>
        <translation>Ora si apre il browser: accedi a willhaben e spunta </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Konto konnte nicht gelesen werden, darum lässt es sich hier nicht speichern. Es ist unverändert gespeichert; öffne es später noch einmal.</source>
        <translation>Non è stato possibile leggere l&apos;account, quindi non può essere salvato qui. È salvato invariato; riaprilo più tardi.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Orte zur Postleitzahl werden gesucht...</source>
        <translation>Ricerca delle località del codice postale...</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Ein Konto mit gleichen Daten existiert bereits</source>
        <translation>Esiste già un account con gli stessi dati</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Konto wurde nicht gespeichert, Fehlermeldung:</source>
        <translation>L&apos;account non è stato salvato, messaggio di errore:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Änderungen übernehmen</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es wurden Änderungen an der Signatur vorgenommen. Sollen alle aktiven Anzeigen in den Ausgang gelegt und auf den Plattformen aktualisiert werden?</source>
        <translation>La firma è stata modificata. Mettere tutti gli annunci attivi in uscita e aggiornarli sulle piattaforme?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Die Zugangsdaten konnten nicht geprüft werden.</source>
        <translation>Impossibile verificare le credenziali.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Du kannst das Konto trotzdem speichern: nimm dazu den Haken bei „Konto ist aktiv“ heraus. Es wird dann inaktiv gespeichert und nicht geprüft.</source>
        <translation>Puoi comunque salvare l&apos;account: togli la spunta a “Account attivo”. Verrà salvato come inattivo e non verificato.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Zugangsdaten wurden nicht verändert und bereits als ungültig zurückgewiesen. Prüfe Deine Eingabe.</source>
        <translation>Le credenziali non sono cambiate e sono già state rifiutate come non valide. Controlla i dati inseriti.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ungültiger Kontentyp</source>
        <translation>Tipo di account non valido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Zugangsdaten werden beim Marktplatz geprüft...</source>
        <translation>Verifica dei dati di accesso presso il marketplace...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.</source>
        <translation>Al momento non è possibile verificare le credenziali, riprova più tardi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benutzername oder Passwort falsch, bitte prüfe Deine Eingaben</source>
        <translation>Nome utente o password errati, controlla i dati inseriti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Du musst Dich zuerst über den Browser bei markt.de einloggen, ansonsten blockiert das Captcha.</source>
        <translation>Devi prima accedere a markt.de tramite il browser, altrimenti il captcha blocca l&apos;accesso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Prüfung wurde abgebrochen, das Konto wurde nicht gespeichert.</source>
        <translation>La verifica è stata annullata, l&apos;account non è stato salvato.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Kontaktdaten werden beim Marktplatz abgefragt...</source>
        <translation>Richiesta dei dati di contatto al marketplace...</translation>
    </message>
</context>
<context>
    <name>SetupAfterbuy</name>
    <message>
        <location filename="../../shops/setup/SetupAfterbuy.ui" line="+7"/>
        <source>Afterbuy Schnittstelle</source>
        <translation>Interfaccia Afterbuy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schnittstellenname</source>
        <translation>Nome dell&apos;interfaccia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Partner ID</source>
        <translation>ID partner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Partner-Passwort</source>
        <translation>Password partner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Afterbuy - Benutzername</source>
        <translation>Afterbuy - nome utente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Afterbuy - Passwort</source>
        <translation>Afterbuy - password</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>A quale account predefinito assegnare i nuovi articoli</translation>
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
        <translation>Altre impostazioni per la sincronizzazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beschreibung aus</source>
        <translation>Descrizione da</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nicht auf Lager</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bestand aus</source>
        <translation>Giacenza da</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preis aus</source>
        <translation>Prezzo da</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupAfterbuy.cpp" line="+74"/>
        <source>Kurzbeschreibung</source>
        <translation>Descrizione breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation>Ignora le giacenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Metti in pausa o riprendi in base alla giacenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>Termina gli annunci senza giacenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lagerbestand</source>
        <translation>Giacenza di magazzino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auktionsbestand</source>
        <translation>Giacenza per aste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verkaufspreis</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Händlerpreis</source>
        <translation>Prezzo rivenditore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einkaufspreis</source>
        <translation>Prezzo d&apos;acquisto</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unbekanntes Feld</source>
        <translation>Campo sconosciuto</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Die Zugangsdaten werden bei Afterbuy geprüft...</source>
        <translation>Verifica delle credenziali presso Afterbuy...</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Diese Funktion ist nur für bereits gespeicherte Schnittstellen verfügbar</source>
        <translation>Questa funzione è disponibile solo per le interfacce già salvate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zurücksetzen aller Artikel</source>
        <translation>Ripristino di tutti gli articoli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achtung! Willst Du wirklich alle bereits eingelesenen Artikel dieser Schnittstelle löschen?</source>
        <translation>Attenzione! Vuoi davvero eliminare tutti gli articoli già importati da questa interfaccia?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Artikel der Schnittstelle konnten nicht gelöscht werden: %1</source>
        <translation>Non è stato possibile eliminare gli articoli dell&apos;interfaccia: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alle Artikel der Schnittstelle wurden gelöscht, bitte starte das Programm neu und warte den nächsten Sync ab</source>
        <translation>Tutti gli articoli dell&apos;interfaccia sono stati eliminati; riavvia il programma e attendi la prossima sincronizzazione</translation>
    </message>
</context>
<context>
    <name>SetupEbay</name>
    <message>
        <location filename="../../settings/SetupEbay.ui" line="+6"/>
        <source>eBay Schnittstelle</source>
        <translation>Interfaccia eBay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBayname *</source>
        <translation>Nome eBay *</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Token läuft ab am</source>
        <translation>Il token scade il</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Für einen neuen Token führe beide Schritte durch. Mit Schritt 1 öffnet sich Dein Webbrowser. Logge Dich bei eBay ein und akzeptiere die Nutzung durch Kalvento. Komm dann zurück und führe Schritt 2 aus</source>
        <translation>Per un nuovo token esegui entrambi i passaggi. Con il passaggio 1 si apre il tuo browser. Accedi a eBay e accetta l&apos;utilizzo da parte di Kalvento. Poi torna qui ed esegui il passaggio 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schritt 1</source>
        <translation>Passaggio 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neuen Token generieren...</source>
        <translation>Genera nuovo token...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schritt 2</source>
        <translation>Passaggio 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generierten Token abholen</source>
        <translation>Recupera il token generato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Welchsle dann auf Zielkonten und Datenquellen für das Finetuning. Tipps und Tricks findest Du in der Hilfe</source>
        <translation>Passa poi ad account di destinazione e fonti dati per la messa a punto. Trovi consigli e trucchi nella guida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Account di destinazione e fonti dati</translation>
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
        <translation>Non importare le descrizioni HTML, crea il testo come segue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Artikel automatisch in Kategorienordnern aufteilen</source>
        <translation>Suddividi automaticamente gli articoli in cartelle per categoria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nur Artikel einlesen, die auf eBay Deutschland verfügbar sind</source>
        <translation>Importa solo gli articoli disponibili su eBay Germania</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeigen beenden und löschen, die auf eBay vollständig verkauft wurden</source>
        <translation>Termina ed elimina gli annunci completamente venduti su eBay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Korrekturen</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Qui puoi dare diverse istruzioni per correggere le descrizioni prima dell&apos;importazione. Fai clic su Guida per ulteriori informazioni sulla struttura</translation>
    </message>
    <message>
        <location filename="../../settings/SetupEbay.cpp" line="+30"/>
        <source>$title$<byte value="xd"/><byte value="xd"/>[ItemSpecifics]<byte value="xd"/><byte value="xd"/>Bei Interesse können Sie Kontakt mit mir aufnehmen.</source>
        <translation>$title$<byte value="xd"/><byte value="xd"/>[ItemSpecifics]<byte value="xd"/><byte value="xd"/>Se sei interessato, puoi contattarmi.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Ich öffne nun den Browser, logge Dich bei eBay ein und klicke auf - Zustimmen -, komm dann zurück und klicke auf - Generierten Token abholen -</source>
        <translation>Ora apro il browser: accedi a eBay e fai clic su - Accetto -, poi torna qui e fai clic su - Recupera il token generato -</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Anmeldeseite von eBay konnte nicht geöffnet werden</source>
        <translation>Impossibile aprire la pagina di accesso di eBay</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+55"/>
        <source>Du musst einen eBaynamen angeben</source>
        <translation>Devi indicare un nome eBay</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Der Token wird bei eBay abgeholt...</source>
        <translation>Recupero del token da eBay...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Das eBay-Konto des Tokens konnte nicht geprüft werden: %1</source>
        <translation>Impossibile verificare l&apos;account eBay del token: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Token gehört zum eBay-Konto %1, nicht zu %2. Melde Dich bei eBay mit %2 an.</source>
        <translation>Il token appartiene all&apos;account eBay %1, non a %2. Accedi a eBay con %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Geschafft! Klicke nun auf Zielkonten und Datenquellen für das Finetuning</source>
        <translation>Fatto! Ora fai clic su account di destinazione e fonti dati per la messa a punto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Der Token gehört zum eBay-Konto %1, nicht zu %2. Führe für %2 beide Schritte erneut aus.</source>
        <translation>Il token appartiene all&apos;account eBay %1, non a %2. Esegui di nuovo entrambi i passaggi per %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Du hast noch keinen Token angefordert</source>
        <translation>Non hai ancora richiesto un token</translation>
    </message>
</context>
<context>
    <name>SetupJtl</name>
    <message>
        <location filename="../../shops/setup/SetupJtl.ui" line="+7"/>
        <source>JTL Wawi Schnittstelle</source>
        <translation>Interfaccia JTL-Wawi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungsdaten angeben</source>
        <translation>Inserisci i dati di connessione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schnittstellenname</source>
        <translation>Nome interfaccia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eine beliebige Bezeichnung für diese Schnittstelle</source>
        <translation>Un nome qualsiasi per questa interfaccia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Host / Instanz</source>
        <translation>Host / istanza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z.B. SERVERNAME\INSTANZNAME</source>
        <translation>ad es. NOMESERVER\NOMEISTANZA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datenbankname</source>
        <translation>Nome database</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z.B. eazybusiness</source>
        <translation>ad es. eazybusiness</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zugang</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Benutzername</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungszeichenfolge manuell angeben</source>
        <translation>Inserisci manualmente la stringa di connessione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>oder Datenquellenname aus den ODBC Verbindungen</source>
        <translation>oppure un nome di origine dati dalle connessioni ODBC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verbindungstest durchführen</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Account di destinazione e fonti dati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zielplattformen für neue Artikel</source>
        <translation>Piattaforme di destinazione per nuovi articoli</translation>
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
        <translation>Assegnazione dei campi propri</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilderset</source>
        <translation>Set di immagini</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilderset Konto</source>
        <translation>Account del set di immagini</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzeigentitel aus</source>
        <translation>Titolo dell&apos;annuncio da</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Beschreibungsfeld</source>
        <translation>Campo descrizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text über der Beschreibung einfügen</source>
        <translation>Inserisci testo sopra la descrizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bestände verwalten</source>
        <translation>Gestisci giacenze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zusätzliche Optionen</source>
        <translation>Opzioni aggiuntive</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preise grundsätzlich abrunden (ansonsten wird &gt;= ,50 aufgerunden)</source>
        <translation>Arrotonda sempre i prezzi per difetto (altrimenti &gt;= ,50 viene arrotondato per eccesso)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Titel, Beschreibung, Preis und Bilder überschreiben</source>
        <translation>Sovrascrivi titolo, descrizione, prezzo e immagini</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue Artikel bei vorhandener Kategorie automatisch in den Ausgang</source>
        <translation>Sposta automaticamente nella posta in uscita i nuovi articoli di una categoria esistente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Varianten nicht einzeln einlesen, Auflistung zum Vater-Artikel hinzufügen</source>
        <translation>Non leggere le varianti singolarmente, aggiungi un elenco all&apos;articolo padre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie einschränken</source>
        <translation>Limita categoria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wenn Du viele Artikel hast, macht es Sinn, nur eine bestimmte Kategorie und deren Unterordner zu synchronisieren. Wähle ggf. die gewünschte Kategorie hier aus</source>
        <translation>Se hai molti articoli, conviene sincronizzare solo una determinata categoria e le sue sottocartelle. Se necessario, scegli qui la categoria desiderata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korrekturen</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Qui puoi dare diverse istruzioni per correggere le descrizioni prima dell&apos;importazione. Fai clic su Aiuto per ulteriori informazioni sulla formulazione</translation>
    </message>
    <message>
        <location filename="../../shops/setup/JtlSetupCategories.cpp" line="+78"/>
        <source>Alle Kategorien synchronisieren</source>
        <translation>Sincronizza tutte le categorie</translation>
    </message>
    <message>
        <location filename="../../shops/setup/JtlSetupLists.cpp" line="+49"/>
        <source>Standard Endkundenpreis</source>
        <translation>Prezzo al dettaglio standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UVP</source>
        <translation>Prezzo consigliato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Standard Preis</source>
        <translation>Prezzo standard eBay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Standard Preis</source>
        <translation>Prezzo standard Amazon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurzbeschreibung</source>
        <translation>Descrizione breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Langbeschreibung</source>
        <translation>Descrizione lunga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Kurzbeschreibung</source>
        <translation>Descrizione breve eBay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eBay Langbeschreibung</source>
        <translation>Descrizione lunga eBay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Kurzbeschreibung</source>
        <translation>Descrizione breve Amazon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amazon Langbeschreibung</source>
        <translation>Descrizione lunga Amazon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken/Mailen/Faxen Kurzbeschreibung</source>
        <translation>Descrizione breve stampa/e-mail/fax</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken/Mailen/Faxen Langbeschreibung</source>
        <translation>Descrizione lunga stampa/e-mail/fax</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard Titel</source>
        <translation>Titolo standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation>Ignora giacenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Metti in pausa o riprendi in base alla giacenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>Termina gli annunci senza giacenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Bilder</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Unbekanntes Feld</source>
        <translation>Campo sconosciuto</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupJtl.cpp" line="+61"/>
        <source>Windows Benutzerkonto verwenden</source>
        <translation>Usa l&apos;account utente di Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutzername und Passwort angeben</source>
        <translation>Inserisci nome utente e password</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Die Verbindung zur JTL-Datenbank wird getestet...</source>
        <translation>Verifica della connessione al database JTL...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Es konnte keine Verbindung zur Sql Datenbank hergestellt werden: %1 (%2)</source>
        <translation>Impossibile connettersi al database SQL: %1 (%2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Die Verbindung zur SQL Datenbank wurde erfolgreich hergestellt</source>
        <translation>La connessione al database SQL è stata stabilita correttamente</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Alle Konten</source>
        <translation>Tutti gli account</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unbekannter Eintrag</source>
        <translation>Voce sconosciuta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Konten des Bilder-Sets werden gelesen...</source>
        <translation>Lettura degli account del set di immagini...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Die Konten des Bilder-Sets konnten nicht gelesen werden: %1 (%2)</source>
        <translation>Non è stato possibile leggere gli account del set di immagini: %1 (%2)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Kategorien werden gelesen...</source>
        <translation>Lettura delle categorie...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Kategorien konnten nicht gelesen werden: %1 (%2)</source>
        <translation>Non è stato possibile leggere le categorie: %1 (%2)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Du musst eine Schnittstellenbezeichnung angeben</source>
        <translation>Devi indicare un nome per l&apos;interfaccia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vor dem speichern muss ein erfolgreicher Verbindungstest durchgeführt werden</source>
        <translation>Prima di salvare è necessario un test di connessione riuscito</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation>Reimposto la data di modifica degli annunci affinché i loro contenuti vengano riletti. Le modifiche saranno visibili dopo la prossima sincronizzazione</translation>
    </message>
</context>
<context>
    <name>SetupMagento</name>
    <message>
        <location filename="../../shops/setup/SetupMagento.ui" line="+6"/>
        <source>Magento Schnittstelle einrichten</source>
        <translation>Configura interfaccia Magento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bezeichnung</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Url zum Shop</source>
        <translation>URL del negozio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reine URL, kein / am Ende, keine index.php oder ähnliches</source>
        <translation>Solo l&apos;URL, senza / finale, senza index.php o simili</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access Token</source>
        <translation>Token di accesso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Klicke auf Hilfe, um zu erfahren, wie Du einen Token in Deinem Magento Shop generierst.</source>
        <translation>Fai clic su Aiuto per sapere come generare un token nel tuo negozio Magento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hinweis: Wir unterstützen derzeit noch keine Multishops. Sollte sich mehr als ein Shop in Deiner Konfiguration befinden, so wende Dich bitte an unseren Support.</source>
        <translation>Nota: al momento non supportiamo ancora i multishop. Se la tua configurazione contiene più di un negozio, contatta il nostro supporto.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Account di destinazione e fonti dati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>A quale account predefinito assegnare i nuovi articoli</translation>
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
        <translation>Gestisci giacenze</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurzbeschreibung einlesen</source>
        <translation>Importa la descrizione breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Langbeschreibung einlesen</source>
        <translation>Importa la descrizione lunga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Individuelle Beschreibung</source>
        <translation>Descrizione personalizzata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korrekturen</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Qui puoi dare varie istruzioni per correggere le descrizioni prima dell&apos;importazione. Fai clic su Aiuto per maggiori informazioni su come scriverle</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupMagento.cpp" line="+43"/>
        <source>Bestände ignorieren</source>
        <translation>Ignora le giacenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Sospendi o riprendi in base alla giacenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>Termina gli annunci senza giacenza</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Unbekanntes Feld</source>
        <translation>Campo sconosciuto</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Verifica della connessione al negozio...</translation>
    </message>
</context>
<context>
    <name>SetupMessageTemplate</name>
    <message>
        <location filename="../../settings/SetupMessageTemplate.ui" line="+7"/>
        <source>Vorlage bearbeiten</source>
        <translation>Modifica modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlagenbezeichnung</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlagentext</source>
        <translation>Testo del modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorlage soll für folgende Konten verfügbar sein</source>
        <translation>Il modello è disponibile per questi account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trennlinie nach dieser Vorlage im Menü einfügen</source>
        <translation>Inserisci un separatore dopo questo modello nel menu</translation>
    </message>
    <message>
        <location filename="../../settings/SetupMessageTemplate.cpp" line="+56"/>
        <source>Bitte eine Bezeichnung für die Vorlage angeben</source>
        <translation>Indica un nome per il modello</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bitte einen Text für die Vorlage angeben</source>
        <translation>Indica un testo per il modello</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+25"/>
        <source>Die Vorlage konnte nicht gespeichert werden, Fehler:</source>
        <translation>Non è stato possibile salvare il modello, errore:</translation>
    </message>
</context>
<context>
    <name>SetupPlentymarkets</name>
    <message>
        <location filename="../../shops/setup/SetupPlentymarkets.ui" line="+20"/>
        <source>Schnittstelle zu plentymarkets</source>
        <translation>Interfaccia con plentymarkets</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anzeigename der Schnittstelle</source>
        <translation>Nome visualizzato dell&apos;interfaccia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>z.B. Meinplenty</source>
        <translation>ad es. Mioplenty</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deine plentymarkets Domain (ohne /plenty/....)</source>
        <translation>Il tuo dominio plentymarkets (senza /plenty/....)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>z.B. https://www.mein-laden.de</source>
        <translation>ad es. https://www.il-mio-negozio.it</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Login - Benutzername</source>
        <translation>Login - nome utente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Login - Passwort</source>
        <translation>Login - password</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Token generieren</source>
        <translation>Genera token</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Abgerufener Nutzertoken</source>
        <translation>Token utente ottenuto</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Nächste Tokenerneuerung  (automatisch)</source>
        <translation>Prossimo rinnovo del token  (automatico)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mandant</source>
        <translation>Mandante</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Account di destinazione e fonti dati</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welchen Standardkonten sollen neue Artikel zugewiesen werden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A quali account predefiniti assegnare i nuovi articoli&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Impostazioni di sincronizzazione</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Beschreibung aus</source>
        <translation>Descrizione da</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Preis aus</source>
        <translation>Prezzo da</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anzeige als Verhandlungsbasis</source>
        <translation>Annuncio trattabile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Artikelname aus</source>
        <translation>Nome articolo da</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Überschrift Attribute</source>
        <translation>Titolo degli attributi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bestände verwalten</source>
        <translation>Gestisci le giacenze</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bei Änderungen Anzeigen überschreiben und aktualisieren</source>
        <translation>In caso di modifiche sovrascrivi e aggiorna gli annunci</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Inaktive Artikel mit aktiven Varianten einlesen</source>
        <translation>Leggi articoli inattivi con varianti attive</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Einschränken</source>
        <translation>Limita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wenn Du viele Artikel hast, macht es Sinn, nur eine bestimmte Kategorie und deren Unterordner zu synchronisieren. Wähle ggf. die gewünschte Kategorie hier aus</source>
        <translation>Se hai molti articoli, conviene sincronizzare solo una categoria e le sue sottocartelle. Se necessario scegli qui la categoria</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nur Artikel mit folgenden Markern (mehrere durch Komma trennen)</source>
        <translation>Solo articoli con questi marcatori (separane più di uno con la virgola)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marker 1</source>
        <translation>Marcatore 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Marker 2</source>
        <translation>Marcatore 2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Korrekturen</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Qui puoi dare istruzioni per correggere le descrizioni prima dell&apos;importazione. Clicca su Aiuto per maggiori informazioni</translation>
    </message>
    <message>
        <location filename="../../shops/setup/PlentySetupCategories.cpp" line="+121"/>
        <source>Alle Kategorien synchronisieren</source>
        <translation>Sincronizza tutte le categorie</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="+44"/>
        <location filename="../../shops/setup/SetupPlentymarkets.cpp" line="+280"/>
        <source>JSON error: %1</source>
        <translation>Errore JSON: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="+2"/>
        <source>Die Rückgabe ist kein Objekt</source>
        <translation>La risposta non è un oggetto</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+10"/>
        <source>Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten</source>
        <translation>Hai superato il numero massimo di chiamate API plentymarkets per oggi</translation>
    </message>
    <message>
        <location filename="../../shops/setup/PlentySetupPrices.cpp" line="-25"/>
        <source>Preistypen konnte nicht abgerufen werden, Token gültig?</source>
        <translation>Impossibile ottenere i tipi di prezzo, il token è valido?</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupPlentymarkets.cpp" line="-187"/>
        <source>Standard Endkundenpreis</source>
        <translation>Prezzo al dettaglio standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurzbeschreibung</source>
        <translation>Descrizione breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard-Beschreibung</source>
        <translation>Descrizione standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technische Daten</source>
        <translation>Dati tecnici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kombination Beschreibung und technische Daten</source>
        <translation>Descrizione e dati tecnici combinati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name 1</source>
        <translation>Nome 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name 2</source>
        <translation>Nome 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name 3</source>
        <translation>Nome 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestände ignorieren</source>
        <translation>Ignora le giacenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Sospendi o riprendi in base alle giacenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artikel ohne Bestand beenden</source>
        <translation>Termina gli articoli senza giacenza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Merkmale:</source>
        <translation>Caratteristiche:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unbekanntes Feld</source>
        <translation>Campo sconosciuto</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Unbekannter Mandant</source>
        <translation>Mandante sconosciuto</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Verifica della connessione al negozio...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Prüfung war nicht erfolgreich, bitte Angaben überprüfen</source>
        <translation>Verifica non riuscita, controlla i dati</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Token wurde nicht zurückgegeben</source>
        <translation>Il token non è stato restituito</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Mandanten werden gelesen...</source>
        <translation>Lettura dei mandanti...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Rückgabe ist keine Liste</source>
        <translation>La risposta non è un elenco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der hinterlegte Token ist nicht mehr gültig. Autorisiere das Konto neu</source>
        <translation>Il token salvato non è più valido. Autorizza di nuovo l&apos;account</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Für die Kategorienauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an</source>
        <translation>Per scegliere la categoria serve un account attivo. Richiedi prima un token</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Für die Optionsauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an</source>
        <translation>Per scegliere le opzioni serve un account attivo. Richiedi prima un token</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Die Preistypen werden gelesen...</source>
        <translation>Lettura dei tipi di prezzo...</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation>Reimposto la data di modifica degli annunci affinché i loro contenuti vengano riletti. Le modifiche saranno visibili dopo la prossima sincronizzazione</translation>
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
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schnittstellenname</source>
        <translation>Nome dell&apos;interfaccia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop URL</source>
        <translation>URL del negozio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vollständige URL inkl. https://</source>
        <translation>URL completo incluso https://</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutzername</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Account di destinazione e fonti dati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>A quale account predefinito assegnare i nuovi articoli</translation>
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
        <translation>Aggiungi un testo facoltativo sotto la descrizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du kannst hier Text und Kürzel einfügen. Kürzel z.B. für Deine Attribute, die beim Artikel hinterlegt sind. Beispiel: [attr1]</source>
        <translation>Qui puoi inserire testo e abbreviazioni. Abbreviazioni ad es. per i tuoi attributi salvati nell&apos;articolo. Esempio: [attr1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weitere Einstellungen für die Synchronisierung</source>
        <translation>Altre impostazioni di sincronizzazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht auf Lager</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preis und Beschreibung dauerhaft überschreiben</source>
        <translation>Sovrascrivi sempre prezzo e descrizione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korrekturen</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Qui puoi dare varie istruzioni per correggere le descrizioni prima dell&apos;importazione. Fai clic su Aiuto per maggiori informazioni su come scriverle</translation>
    </message>
    <message>
        <location filename="../../shops/setup/SetupShopware.cpp" line="+46"/>
        <source>Bestände ignorieren</source>
        <translation>Ignora le giacenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand pausieren und bei Bestand fortsetzen</source>
        <translation>Sospendi gli annunci senza giacenza e riprendili quando disponibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>Termina gli annunci senza giacenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bestände ignorieren, Anzeigen bei inaktivem Status beenden</source>
        <translation>Ignora le giacenze, termina gli annunci con stato inattivo</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Verifica della connessione al negozio...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Du musst mindestens ein Zielkonto festlegen</source>
        <translation>Devi scegliere almeno un account di destinazione</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die Änderungen sind nach der nächsten Synchronisierung sichtbar</source>
        <translation>Reimposto la data di modifica degli annunci affinché i loro contenuti vengano reimportati. Le modifiche saranno visibili dopo la prossima sincronizzazione</translation>
    </message>
</context>
<context>
    <name>SetupShortCuts</name>
    <message>
        <location filename="../../settings/SetupShortCuts.ui" line="+6"/>
        <source>Kürzel anlegen / bearbeiten</source>
        <translation>Crea / modifica abbreviazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kürzel</source>
        <translation>Abbreviazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location filename="../../settings/SetupShortCuts.cpp" line="+58"/>
        <source>Das Makro konnte nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare la macro: %1</translation>
    </message>
</context>
<context>
    <name>SetupWooCommerce</name>
    <message>
        <location filename="../../shops/setup/SetupWooCommerce.ui" line="+6"/>
        <source>WooCommerce Schnittstelle einrichten</source>
        <translation>Configura interfaccia WooCommerce</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schnittstellenname</source>
        <translation>Nome interfaccia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop URL</source>
        <translation>URL del negozio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(URL zur Hauptseite ohne / am ende)</source>
        <translation>(URL della pagina principale senza / alla fine)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbraucherschlüssel (Consumer Key)</source>
        <translation>Chiave consumatore (Consumer Key)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbraucher-Geheimcode (Consumer Secret)</source>
        <translation>Segreto consumatore (Consumer Secret)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>API Version</source>
        <translation>Versione API</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zielkonten und Datenquellen</source>
        <translation>Account di destinazione e fonti dati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welchem Standardkonto sollen neue Artikel zugewiesen werden</source>
        <translation>A quale account predefinito assegnare i nuovi articoli</translation>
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
        <translation>Altre impostazioni per la sincronizzazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung aus</source>
        <translation>Descrizione da</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht auf Lager</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Titel, Beschreibung, Preis und Bilder dauerhaft überschreiben</source>
        <translation>Sovrascrivi sempre titolo, descrizione, prezzo e immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artikeleigenschaften unter die Beschreibung setzen</source>
        <translation>Inserisci le proprietà dell&apos;articolo sotto la descrizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entwürfe und gelöschte Artikel einlesen</source>
        <translation>Leggi bozze e articoli eliminati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Artikel bei vorhandener Kategorie automatisch in den Ausgang</source>
        <translation>Sposta automaticamente nella posta in uscita i nuovi articoli di una categoria esistente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Korrekturen</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hier kannst Du verschiedene Anweisungen geben, um Beschreibungen vor dem einlesen zu korrigieren. Klicke auf Hilfe für weitere Informationen zur Gestaltung</source>
        <translation>Qui puoi dare diverse istruzioni per correggere le descrizioni prima dell&apos;importazione. Fai clic su Aiuto per ulteriori informazioni sulla formulazione</translation>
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
        <translation>Descrizione breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bestände ignorieren</source>
        <translation>Ignora le giacenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abhängig vom Bestand pausieren oder fortsetzen</source>
        <translation>Sospendi o riprendi in base alle scorte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigen ohne Bestand beenden</source>
        <translation>Termina gli annunci senza scorte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Benutzername:</source>
        <translation>Nome utente:</translation>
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
        <translation>Configura la tua interfaccia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Schnittstelle einrichten</source>
        <translation>Configura interfaccia %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Webservice Schlüssel *</source>
        <translation>Chiave del servizio web *</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>API-Schlüssel:</source>
        <translation>Chiave API:</translation>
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
        <translation>URL del negozio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zugangs-ID:</source>
        <translation>ID di accesso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sicherheitsschlüssel:</source>
        <translation>Chiave di sicurezza:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EuroStocks Schnittstelle einrichten</source>
        <translation>Configura l&apos;interfaccia EuroStocks</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Änderungsabgleich</source>
        <translation>Sincronizzazione delle modifiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll ich das Änderungsdatum aller Anzeigen zurücksetzen, damit diese aktualisiert werden? Bei &quot;Nein&quot; gilt die Änderung nur für neu eingelesene Artikel</source>
        <translation>Devo azzerare la data di modifica di tutti gli annunci affinché vengano aggiornati? Con &quot;No&quot; la modifica vale solo per gli articoli letti di nuovo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Die Verbindung zum Shop wird getestet...</source>
        <translation>Verifica della connessione al negozio...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Meldung von Gambio: %1</source>
        <translation>Messaggio da Gambio: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren</source>
        <translation>Le credenziali sembrano errate, controllale e riprova</translation>
    </message>
</context>
<context>
    <name>ShopInterface</name>
    <message>
        <location filename="../../db/ShopInterface.cpp" line="+255"/>
        <source>Die Zugangsdaten können nicht gespeichert werden, weil kein Schlüssel zum Verschlüsseln eingerichtet ist. Es wurde nichts geändert.</source>
        <translation>Le credenziali non possono essere salvate perché non è configurata alcuna chiave di cifratura. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+10"/>
        <source>Schnittstelle konnte nicht angelegt werden: %1</source>
        <translation>Impossibile creare l&apos;interfaccia: %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Eine Schnittstelle mit dieser Adresse oder diesem Namen ist bereits angelegt; beide würden dieselben Anzeigen und Ordner teilen.</source>
        <translation>Esiste già un&apos;interfaccia con questo indirizzo o questo nome; entrambe condividerebbero gli stessi annunci e le stesse cartelle.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Schnittstelle konnte nicht aktualisiert werden: %1</source>
        <translation>Impossibile aggiornare l&apos;interfaccia: %1</translation>
    </message>
</context>
<context>
    <name>ShopInterfaceActions</name>
    <message>
        <location filename="../../adops/ShopInterfaceActions.cpp" line="+29"/>
        <source>Die ausgewählten Artikel werden mit der nächsten Einlesung über die externe Schnittstelle synchronisiert</source>
        <translation>Gli articoli selezionati verranno sincronizzati alla prossima lettura tramite l&apos;interfaccia negozio</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Die Schnittstellen konnten nicht zurückgesetzt werden.</source>
        <translation>Non è stato possibile reimpostare le interfacce.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Die Schnittstelle wird nun synchronisiert</source>
        <translation>L&apos;interfaccia negozio viene ora sincronizzata</translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Der Vorgang wurde erfolgreich abgeschlossen, %n wurden aktualisiert</source>
        <translation>
            <numerusform>L&apos;operazione è stata completata con successo, %n annuncio è stato aggiornato</numerusform>
            <numerusform>L&apos;operazione è stata completata con successo, %n annunci sono stati aggiornati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShopOutbox</name>
    <message>
        <location filename="../../shops/ShopOutbox.cpp" line="+42"/>
        <source>&quot;%1&quot; wird gerade inseriert oder auf der Plattform geprüft; die Änderung aus dem Shop wurde in diese Anzeige nicht übernommen.</source>
        <translation>&quot;%1&quot; è in fase di pubblicazione o di verifica sulla piattaforma; la modifica dal negozio non è stata applicata a questo annuncio.</translation>
    </message>
</context>
<context>
    <name>ShopSetup</name>
    <message>
        <location filename="../../shops/setup/ShopSetupSupport.cpp" line="+28"/>
        <source>Schnittstelle konnte nicht angelegt werden: %1</source>
        <translation>Non è stato possibile creare l&apos;interfaccia: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnittstelle konnte nicht aktualisiert werden: %1</source>
        <translation>Non è stato possibile aggiornare l&apos;interfaccia: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bitte gebe Deiner Schnittstelle eine Bezeichnung</source>
        <translation>Dai un nome alla tua interfaccia</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Adresse beginnt mit http://. Die Zugangsdaten werden damit unverschlüsselt übertragen; verwende nach Möglichkeit https://.</source>
        <translation>L&apos;indirizzo inizia con http://. Le credenziali vengono così trasmesse senza cifratura; usa https:// se possibile.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Unter dieser Adresse wurde kein Shop gefunden, bitte die Adresse überprüfen und erneut probieren</source>
        <translation>A questo indirizzo non è stato trovato alcun negozio, controlla l&apos;indirizzo e riprova</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren</source>
        <translation>Le credenziali sembrano errate, controllale e riprova</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das Konto scheint nicht gültig zu sein: %1</source>
        <translation>L&apos;account non sembra essere valido: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Es kam keine Antwort in der vorgesehenen Zeit, bitte später erneut probieren</source>
        <translation>Nessuna risposta nel tempo previsto, riprova più tardi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Server meldet einen Fehler (HTTP %1), bitte später erneut probieren</source>
        <translation>Il server segnala un errore (HTTP %1), riprova più tardi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Kalvento-Server, über den der Shop erreicht wird, ist nicht erreichbar, bitte später erneut probieren</source>
        <translation>Il server Kalvento tramite il quale si raggiunge lo shop non è raggiungibile, riprova più tardi</translation>
    </message>
</context>
<context>
    <name>Shopware</name>
    <message>
        <location filename="../../shops/ShopwareCycle.cpp" line="+160"/>
        <source>Keine Verbindung zum Shopware Account</source>
        <translation>Nessuna connessione all&apos;account Shopware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Verbindung zum Shopware Account: %1</source>
        <translation>Nessuna connessione all&apos;account Shopware: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Kategorien konnten nicht von Shopware gelesen werden</source>
        <translation>Non è stato possibile leggere le categorie da Shopware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Kategorien konnten nicht von Shopware gelesen werden: %1</source>
        <translation>Non è stato possibile leggere le categorie da Shopware: %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Unbekannter Fehler beim synchronisieren</source>
        <translation>Errore sconosciuto durante la sincronizzazione</translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+24"/>
        <source>wurde auf %1 automatisch pausiert</source>
        <translation>è stato messo in pausa automaticamente su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 automatisch fortgesetzt</source>
        <translation>è stato ripreso automaticamente su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wurde auf %1 automatisch beendet</source>
        <translation>è stato terminato automaticamente su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 pausiert</source>
        <translation>L&apos;annuncio è stato messo in pausa su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wurde auf %1 fortgesetzt</source>
        <translation>L&apos;annuncio è stato ripreso su %1</translation>
    </message>
    <message>
        <location filename="../../db/StockEnd.h" line="+20"/>
        <source>Die Anzeige wurde auf %1 beendet</source>
        <translation>L&apos;annuncio è stato terminato su %1</translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht pausiert werden</source>
        <translation>Impossibile mettere in pausa l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht fortgesetzt werden</source>
        <translation>Impossibile riprendere l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige konnte auf %1 nicht beendet werden</source>
        <translation>Impossibile terminare l&apos;annuncio su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch pausiert werden</source>
        <translation>L&apos;annuncio non può essere messo in pausa automaticamente su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch fortgesetzt werden</source>
        <translation>L&apos;annuncio non può essere ripreso automaticamente su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch beendet werden</source>
        <translation>L&apos;annuncio non può essere terminato automaticamente su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Änderungen aus dem Shop warten, bis die Anzeige dort von Hand gestoppt wird oder wieder Bestand da ist.</source>
        <translation>Le modifiche del negozio restano in attesa finché l&apos;annuncio non viene fermato lì a mano o la merce non è di nuovo disponibile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Shop meldet wieder Bestand; seine Änderungen werden wieder übernommen.</source>
        <translation>Il negozio segnala di nuovo disponibilità; le sue modifiche vengono di nuovo riprese.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzeige kann auf %1 nicht automatisch neu eingestellt werden</source>
        <translation>L&apos;annuncio non può essere ripubblicato automaticamente su %1</translation>
    </message>
    <message>
        <location filename="../../db/StockEnd.h" line="+1"/>
        <source>Die Anzeige wird auf %1 neu eingestellt</source>
        <translation>L&apos;annuncio viene ripubblicato su %1</translation>
    </message>
    <message>
        <location filename="../../shops/StockAction.cpp" line="+1"/>
        <source>Wird demnächst wieder inseriert...</source>
        <translation>Sarà ripubblicato a breve...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzeige wird auf %1 nicht neu eingestellt: der Shop meldet wieder keinen Bestand</source>
        <translation>L&apos;annuncio non verrà ripubblicato su %1: il negozio segnala di nuovo nessuna disponibilità</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Lagerbestand kann auf %1 nicht abgeglichen werden; die Anzeige bleibt dort, wie sie ist</source>
        <translation>La giacenza non può essere sincronizzata su %1; l&apos;annuncio resta lì così com&apos;è</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Konto zur Anzeige ist nicht mehr vorhanden</source>
        <translation>L&apos;account di questo annuncio non esiste più</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die gesuchte Anzeige konnte nicht gefunden werden</source>
        <translation>Impossibile trovare l&apos;annuncio cercato</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+93"/>
        <source>Aktualisiere JTL Lager (%1/%2)</source>
        <translation>Aggiornamento magazzino JTL (%1/%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Lagerbestand konnte nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation>Impossibile leggere la giacenza da JTL-Wawi: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Aktualisiere JTL (%1/%2)</source>
        <translation>Aggiornamento JTL (%1/%2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Artikel konnten nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation>Impossibile leggere gli articoli da JTL-Wawi: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Diese Artikel konnten nicht vollständig aus JTL-Wawi gelesen werden und wurden übersprungen: %1</source>
        <translation>Questi articoli non sono stati letti completamente da JTL-Wawi e sono stati saltati: %1</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/DataFeedExport.cpp" line="+70"/>
        <location line="+23"/>
        <source>Datenfeed</source>
        <translation>Feed di dati</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Die Kennung dieser Installation konnte nicht gespeichert werden; es wurde kein Datenfeed erstellt.</source>
        <translation>Impossibile salvare l&apos;identificativo di questa installazione; non è stato creato alcun feed di dati.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Erzeuge XML Feed (%1/%2)</source>
        <translation>Creazione del feed XML (%1/%2)</translation>
    </message>
    <message>
        <location line="+36"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+13"/>
        <source>Fertig</source>
        <translation>Finito</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyNewItem.cpp" line="+125"/>
        <source>Afterbuy-Abgleich - Datenbankfehler: %1</source>
        <translation>Sincronizzazione Afterbuy - errore del database: %1</translation>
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
        <translation>L&apos;articolo è stato importato di nuovo</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="+24"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+25"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+22"/>
        <source>Wird demnächst aktualisiert...</source>
        <translation>Sarà aggiornato a breve...</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyProductImport.cpp" line="+39"/>
        <source>Afterbuy abgeschlossen</source>
        <translation>Afterbuy completato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Afterbuy nennt mehr als %1 Seiten; der Abgleich wurde dort beendet.</source>
        <translation>Afterbuy indica più di %1 pagine; la sincronizzazione si è fermata lì.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ableich Afterbuy (%1/%2)</source>
        <translation>Sincronizzazione Afterbuy (%1/%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Afterbuy: Die Seite(n) %1 kamen unvollständig an; ihre übrigen Artikel werden beim nächsten Abgleich eingelesen.</source>
        <translation>Afterbuy: la/le pagina/e %1 sono arrivate incomplete; i loro articoli restanti verranno letti alla prossima sincronizzazione.</translation>
    </message>
    <message>
        <location line="+80"/>
        <location filename="../../shops/bridge/BridgeArticleWrites.cpp" line="+100"/>
        <location filename="../../shops/jtl/JtlArticleImport.cpp" line="+84"/>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="-181"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-114"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-106"/>
        <source>Wird demnächst inseriert/aktualisiert...</source>
        <translation>Sarà pubblicato/aggiornato a breve...</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlCategoryImport.cpp" line="+60"/>
        <source>Die Kategorien konnten nicht aus JTL-Wawi gelesen werden: %1</source>
        <translation>Impossibile leggere le categorie da JTL-Wawi: %1</translation>
    </message>
    <message>
        <location filename="../../shops/jtl/JtlStockSync.cpp" line="+35"/>
        <source>Bestände JTL (%1/%2)</source>
        <translation>Giacenze JTL (%1/%2)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Korrigiere Kategorien (%1/%2)</source>
        <translation>Correzione delle categorie (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/WillhabenFeedExport.cpp" line="+78"/>
        <source>Erzeuge willhaben Feed</source>
        <translation>Creazione del feed willhaben</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Datenfeed willhaben</source>
        <translation>Feed di dati willhaben</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Erzeuge willhaben Feed (%1/%2)</source>
        <translation>Creazione del feed willhaben (%1/%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Lade willhaben hoch</source>
        <translation>Caricamento su willhaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../shops/jtl/JtlStockSync.cpp" line="+27"/>
        <source>Erledigt</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location filename="../../shops/ShopJson.cpp" line="+20"/>
        <source>Die Rückgabe konnte nicht gelesen werden: %1</source>
        <translation>Impossibile leggere la risposta: %1</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyClient.cpp" line="+186"/>
        <source>Der neue Token der Schnittstelle %1 konnte nicht gespeichert werden, bitte in den Einstellungen neu generieren.</source>
        <translation>Non è stato possibile salvare il nuovo token dell&apos;interfaccia %1, generalo di nuovo nelle impostazioni.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Keine Zugangsdaten hinterlegt</source>
        <translation>Nessuna credenziale memorizzata</translation>
    </message>
    <message>
        <location line="-21"/>
        <location filename="../../shops/ShopJson.cpp" line="+31"/>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+66"/>
        <source>Die Rückgabe ist kein gültiges Objekt</source>
        <translation>La risposta non è un oggetto valido</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Token wurde nicht zurückgegeben</source>
        <translation>Il token non è stato restituito</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Der Token für die Schnittstelle %1 konnte nicht erneuert werden, bitte in den Einstellungen generieren.</source>
        <translation>Non è stato possibile rinnovare il token dell&apos;interfaccia %1, generalo nelle impostazioni.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Keine freien Calls in der plentymarkets Anbindung</source>
        <translation>Nessuna chiamata libera rimasta nella connessione plentymarkets</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten</source>
        <translation>Hai superato il numero massimo di chiamate API plentymarkets per oggi</translation>
    </message>
    <message>
        <location filename="../../shops/ShopJson.cpp" line="+11"/>
        <source>Die Rückgabe ist kein gültiges Array</source>
        <translation>La risposta non è un array valido</translation>
    </message>
    <message>
        <location filename="../../shops/ShopPaging.cpp" line="+62"/>
        <source>Seite %1 der Liste konnte nicht gelesen werden; ohne Seitenzahl des Shops wurde der Abgleich dort abgebrochen, nichts wurde entfernt</source>
        <translation>Non è stato possibile leggere la pagina %1 dell&apos;elenco; poiché il negozio non indica il numero di pagine, la sincronizzazione si è fermata lì e non è stato rimosso nulla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Shop liefert mehr als %1 Seiten; der Abgleich wurde abgebrochen, nichts wurde entfernt</source>
        <translation>Il negozio restituisce più di %1 pagine; la sincronizzazione è stata interrotta e non è stato rimosso nulla</translation>
    </message>
    <message>
        <location filename="../../shops/ShopPicture.cpp" line="+73"/>
        <source>Ungültiger Bildname: %1</source>
        <translation>Nome immagine non valido: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bildadresse abgelehnt (nur http und https): %1</source>
        <translation>Indirizzo immagine rifiutato (solo http e https): %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bild konnte nicht geladen werden: %1</source>
        <translation>Impossibile scaricare l&apos;immagine: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datei unter %1 ist kein Bild</source>
        <translation>Il file in %1 non è un&apos;immagine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bild konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare l&apos;immagine: %1</translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="-4"/>
        <source>Die Rückgabe konnte nicht gelesen werden</source>
        <translation>Impossibile leggere la risposta</translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoReplies.cpp" line="+69"/>
        <location line="+81"/>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+10"/>
        <location filename="../../shops/shopware/ShopwareRest.cpp" line="+43"/>
        <source>Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden</source>
        <translation>Impossibile leggere la risposta, manca l&apos;elemento di successo</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Der Standardbildpfad konnte nicht ermittelt werden</source>
        <translation>Impossibile determinare il percorso predefinito delle immagini</translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareCategoryImport.cpp" line="+33"/>
        <source>Lese shopware Kategorien (%1/%2)</source>
        <translation>Lettura delle categorie Shopware (%1/%2)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rootkategorie konnte weder gefunden noch angelegt werden</source>
        <translation>Impossibile trovare o creare la categoria principale</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceCategoryImport.cpp" line="+65"/>
        <location line="+32"/>
        <source>Lese Kategorien (%1/%2)</source>
        <translation>Lettura delle categorie (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-267"/>
        <source>Die Rückgabe ist keine Liste</source>
        <translation>La risposta non è un elenco</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyCategoryImport.cpp" line="+28"/>
        <source>%1 Kategorien Seite %2</source>
        <translation>%1 categorie pagina %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kategorien konnte nicht abgerufen werden, Token gültig?</source>
        <translation>Impossibile recuperare le categorie, il token è valido?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>JSON error: %1</source>
        <translation>Errore JSON: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Kategorien verarbeiten Seite %2</source>
        <translation>%1 elaborazione categorie pagina %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductContent.cpp" line="+137"/>
        <source>eine Variante ohne Nummer</source>
        <translation>una variante senza numero</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+32"/>
        <source>Artikelvarianten können nicht eingelesen werden: %1</source>
        <translation>Impossibile leggere le varianti dell&apos;articolo: %1</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>der Bestand einer Variante ist nicht lesbar</source>
        <translation>la giacenza di una variante non è leggibile</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>der Shop nennt keine Varianten</source>
        <translation>il negozio non indica varianti</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeArticleImport.cpp" line="+58"/>
        <location line="+58"/>
        <source>Schnittstellenabgleich</source>
        <translation>Sincronizzazione interfaccia</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen; es wurde nichts entfernt.</source>
        <translation>La sincronizzazione è stata interrotta alla chiusura del programma; non è stato rimosso nulla.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Schnittstellenabgleich Seite %1</source>
        <translation>Sincronizzazione interfaccia pagina %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="+48"/>
        <location line="+10"/>
        <source>Artikel können nicht eingelesen werden: %1</source>
        <translation>Impossibile leggere gli articoli: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Die Artikelliste des Shops konnte nicht vollständig gelesen werden (die Seite %1 nennt keine weitere); es wurde nichts entfernt.</source>
        <translation>Non è stato possibile leggere completamente l&apos;elenco articoli del negozio (la pagina %1 non indica altre pagine); non è stato rimosso nulla.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen.</source>
        <translation>La sincronizzazione è stata interrotta alla chiusura del programma.</translation>
    </message>
    <message>
        <location filename="../../shops/ShopNotice.cpp" line="+36"/>
        <source>Der Artikel &quot;%1&quot; (Nr. %2) wird nicht übernommen: %3</source>
        <translation>L&apos;articolo &quot;%1&quot; (n. %2) non viene ripreso: %3</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Der Shop-Abgleich hat %1 nicht geändert:</source>
        <translation>La sincronizzazione con lo shop non ha modificato %1:</translation>
    </message>
    <message>
        <location filename="../../shops/woocommerce/WooCommerceProductImport.cpp" line="-4"/>
        <source>Lese Artikel (%1/%2)</source>
        <translation>Lettura degli articoli (%1/%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Das Einlesen wurde beim Beenden des Programms abgebrochen</source>
        <translation>L&apos;importazione è stata interrotta alla chiusura del programma</translation>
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
        <translation>il negozio non indica un prezzo</translation>
    </message>
    <message>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-357"/>
        <location line="+4"/>
        <source>Die Artikelliste konnte nicht gelesen werden: %1</source>
        <translation>Impossibile leggere l&apos;elenco degli articoli: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+120"/>
        <source>Die Rückgabe war leer</source>
        <translation>La risposta era vuota</translation>
    </message>
    <message>
        <location line="-115"/>
        <location line="+32"/>
        <location line="+92"/>
        <source>Die Rückgabe war nicht erfolgreich</source>
        <translation>La risposta non è andata a buon fine</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Seite %1 der Artikelliste konnte nicht gelesen werden: %2</source>
        <translation>Impossibile leggere la pagina %1 dell&apos;elenco degli articoli: %2</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Die Details des Artikels %1 konnten nicht gelesen werden: %2</source>
        <translation>Non è stato possibile leggere i dettagli dell&apos;articolo %1: %2</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>seine Kategorie %1 hat keinen Ordner</source>
        <translation>la sua categoria %1 non ha una cartella</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyArticleImport.cpp" line="+71"/>
        <location line="+37"/>
        <location filename="../../shops/plentymarkets/PlentyStockPass.cpp" line="+31"/>
        <location line="+51"/>
        <source>Der Abgleich wurde beim Beenden des Programms abgebrochen</source>
        <translation>La sincronizzazione è stata interrotta alla chiusura del programma</translation>
    </message>
    <message>
        <location line="-20"/>
        <location filename="../../shops/plentymarkets/PlentyCategoryImport.cpp" line="-10"/>
        <source>Die Zugangsdaten sind falsch oder der Token ist abgelaufen</source>
        <translation>Le credenziali sono errate o il token è scaduto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Artikelseite %1 von plentymarkets ist unvollständig</source>
        <translation>La pagina articoli %1 di plentymarkets è incompleta</translation>
    </message>
    <message>
        <location line="+103"/>
        <location filename="../../shops/plentymarkets/PlentyVariationContent.cpp" line="+57"/>
        <location line="+18"/>
        <source>Die Namen %1 konnten nicht von plentymarkets gelesen werden</source>
        <translation>Non è stato possibile leggere i nomi %1 da plentymarkets</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../shops/shopware/ShopwareArticleImport.cpp" line="-263"/>
        <source>%1 Artikel (%2/%3)</source>
        <translation>%1 articoli (%2/%3)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>plentymarkets verweigert die Variationen des Artikels %1 (HTTP %2); der Artikel wurde übersprungen</source>
        <translation>plentymarkets rifiuta le varianti dell&apos;articolo %1 (HTTP %2); l&apos;articolo è stato saltato</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Variationen des Artikels %1 konnten nicht von plentymarkets gelesen werden</source>
        <translation>Non è stato possibile leggere le varianti dell&apos;articolo %1 da plentymarkets</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyCatalogImport.cpp" line="+57"/>
        <source>@Ohne Kategorie</source>
        <translation>@Senza categoria</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyProductImport.cpp" line="-54"/>
        <location filename="../../shops/afterbuy/AfterbuyRequest.cpp" line="+92"/>
        <source>Afterbuy antwortet nicht (keine Verbindung oder Zeitüberschreitung).</source>
        <translation>Afterbuy non risponde (nessuna connessione o timeout).</translation>
    </message>
    <message>
        <location filename="../../shops/afterbuy/AfterbuyRequest.cpp" line="-30"/>
        <source>Die Afterbuy-Adresse ist nicht verschlüsselt (https), die Zugangsdaten werden nicht gesendet.</source>
        <translation>L&apos;indirizzo Afterbuy non è cifrato (https); le credenziali non vengono inviate.</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeCategoryImport.cpp" line="+65"/>
        <source>Die Schnittstelle hat keine Kennung.</source>
        <translation>L&apos;interfaccia non ha un identificativo.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Die Kategorien konnten nicht gelesen werden: %1</source>
        <translation>Impossibile leggere le categorie: %1</translation>
    </message>
    <message>
        <location filename="../../shops/bridge/BridgeReplies.cpp" line="+19"/>
        <source>Artikel können nicht eingelesen werden: %1 %2</source>
        <translation>Impossibile leggere gli articoli: %1 %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Schnittstelle meldet einen Fehler ohne Text.</source>
        <translation>L&apos;interfaccia segnala un errore senza testo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>JSON error: %1 / %2</source>
        <translation>Errore JSON: %1 / %2</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedFile.cpp" line="+25"/>
        <location line="+13"/>
        <source>Die Feed-Datei %1 konnte nicht angelegt werden: %2</source>
        <translation>Impossibile creare il file del feed %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Feed-Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file del feed %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Die Feed-Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>Impossibile leggere il file del feed %1: %2</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedPublish.cpp" line="+40"/>
        <source>Der Datenfeed konnte nicht hochgeladen werden: %1</source>
        <translation>Impossibile caricare il feed di dati: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ein neuer Datenfeed wurde erstellt und steht online zum Abruf bereit</source>
        <translation>È stato creato un nuovo feed di dati, disponibile online</translation>
    </message>
    <message>
        <location filename="../../shops/feeds/FeedUpload.cpp" line="+117"/>
        <source>Der Feed-Server hat nicht geantwortet.</source>
        <translation>Il server dei feed non ha risposto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Feed-Server hat den Feed abgelehnt (HTTP %1).</source>
        <translation>Il server dei feed ha rifiutato il feed (HTTP %1).</translation>
    </message>
    <message numerus="yes">
        <location filename="../../shops/magento/MagentoArticleImport.cpp" line="+53"/>
        <source>Die Artikelliste des Shops endet nicht (mehr als %n Seiten)</source>
        <translation>
            <numerusform>L&apos;elenco articoli del negozio non finisce (più di %n pagina</numerusform>
            <numerusform>più di %n pagine)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Aktualisiere Magento Artikel (%1/%2)</source>
        <translation>Aggiornamento articoli Magento (%1/%2)</translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoClient.cpp" line="+29"/>
        <source>Ungültige Shop-Adresse: %1</source>
        <translation>Indirizzo del negozio non valido: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+58"/>
        <location line="+44"/>
        <source>Der Shop hat eine leere Antwort gesendet</source>
        <translation>Il negozio ha inviato una risposta vuota</translation>
    </message>
    <message>
        <location filename="../../shops/magento/MagentoNewItem.cpp" line="+49"/>
        <source>Magento-Abgleich - Datenbankfehler: %1</source>
        <translation>Sincronizzazione Magento - errore del database: %1</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyArticleRecords.cpp" line="+203"/>
        <source>Plenty-Abgleich - Datenbankfehler: %1</source>
        <translation>Sincronizzazione Plenty - errore del database: %1</translation>
    </message>
    <message>
        <location filename="../../shops/plentymarkets/PlentyStockPass.cpp" line="-35"/>
        <source>Die Bestandsseite %1 von plentymarkets ist unvollständig</source>
        <translation>La pagina giacenze %1 di plentymarkets è incompleta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 Mengen (%2/%3)</source>
        <translation>%1 quantità (%2/%3)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Der Bestand des Artikels %1 konnte nicht gelesen werden</source>
        <translation>Non è stato possibile leggere la giacenza dell&apos;articolo %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Mengen aktualisieren (%2/%3)</source>
        <translation>%1 aggiornamento quantità (%2/%3)</translation>
    </message>
    <message>
        <location filename="../../shops/Shopware.cpp" line="+21"/>
        <source>Einlesen der Shop-Schnittstellen</source>
        <translation>Importazione dalle interfacce dei negozi</translation>
    </message>
</context>
<context>
    <name>ShpockLoginDialog</name>
    <message>
        <location filename="../../accounts/ShpockLoginDialog.cpp" line="+14"/>
        <source>Bei shpock einloggen</source>
        <translation>Accedi a shpock</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ich bin eingeloggt!</source>
        <translation>Ho effettuato l&apos;accesso!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login ausfüllen</source>
        <translation>Compila i dati di accesso</translation>
    </message>
</context>
<context>
    <name>SoundFiles</name>
    <message>
        <location filename="../../common/SoundFiles.cpp" line="+20"/>
        <source>Die Datei ist nicht vorhanden</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nur WAV-Dateien können als Ton gewählt werden</source>
        <translation>Come suono si possono scegliere solo file WAV</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+8"/>
        <source>Die Datei kann nicht ersetzt werden</source>
        <translation>Il file non può essere sostituito</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+7"/>
        <source>Die Datei konnte nicht kopiert werden</source>
        <translation>Non è stato possibile copiare il file</translation>
    </message>
</context>
<context>
    <name>StartTimePlanning</name>
    <message>
        <location filename="../../adops/StartTimePlanning.ui" line="+5"/>
        <source>Startzeitplanung festlegen</source>
        <translation>Pianifica ora di inizio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lege hier fest, wann die gewählten Anzeigen automatisch inseriert werden sollen. Geplante Anzeigen werden in den Vorlagen zur besseren Übersicht ausgeblendet.</source>
        <translation>Imposta qui quando pubblicare automaticamente gli annunci scelti. Per una migliore panoramica, gli annunci pianificati vengono nascosti nei modelli.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zusätzlich kannst Du noch einen Zeitabstand zwischen den Anzeigen festlegen</source>
        <translation>Puoi anche impostare un intervallo di tempo tra un annuncio e l&apos;altro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minute(n) zwischen jeder Anzeige</source>
        <translation>minuto/i tra un annuncio e l&apos;altro</translation>
    </message>
    <message numerus="yes">
        <location filename="../../adops/StartTimePlanning.cpp" line="+98"/>
        <source>%n Anzeige(n) sind noch online und wurden nicht geplant. Beende sie zuvor, um sie neu zu inserieren</source>
        <translation>
            <numerusform>%n annuncio è ancora online e non è stato pianificato. Terminalo prima per pubblicarlo di nuovo</numerusform>
            <numerusform>%n annunci sono ancora online e non sono stati pianificati. Terminali prima per pubblicarli di nuovo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../../tools/Statistics.ui" line="+7"/>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistik von</source>
        <translation>Statistiche dal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistik bis</source>
        <translation>Statistiche al</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inserierte Anzeigen:</source>
        <translation>Annunci pubblicati:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzeigen aktualisiert:</source>
        <translation>Annunci aggiornati:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pausiert:</source>
        <translation>In pausa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fortgesetzt:</source>
        <translation>Ripresi:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gelöscht:</source>
        <translation>Eliminati:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verlängert:</source>
        <translation>Prolungati:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfragen gesendet:</source>
        <translation>Richieste inviate:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nachrichten beantwortet:</source>
        <translation>Messaggi risposti:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ausgewählte Anzeigen</source>
        <translation>Annunci selezionati</translation>
    </message>
    <message>
        <location filename="../../tools/Statistics.cpp" line="+57"/>
        <source>Alle Konten</source>
        <translation>Tutti gli account</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Los</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Besucher- und Beobachterverlauf ausgewählter Anzeigen</source>
        <translation>Andamento di visitatori e osservatori degli annunci selezionati</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Besucher eBay</source>
        <translation>Visitatori eBay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beobachter eBay</source>
        <translation>Osservatori eBay</translation>
    </message>
</context>
<context>
    <name>StoreProblem</name>
    <message>
        <location filename="../../db/StoreProblem.cpp" line="+39"/>
        <source>Der Datenträger mit der Datenbank %1 ist voll, Kalvento kann nichts speichern. Bitte schaffe Platz auf dem Datenträger und starte Kalvento erneut.</source>
        <translation>L’unità che contiene il database %1 è piena, Kalvento non può salvare nulla. Libera spazio sull’unità e riavvia Kalvento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kalvento darf die Datenbank %1 nicht ändern: die Datei oder ihr Ordner ist schreibgeschützt. Bitte gib Dir Schreibrechte auf den Ordner und die Datei und starte Kalvento erneut.</source>
        <translation>Kalvento non può modificare il database %1: il file o la sua cartella è di sola lettura. Concediti i permessi di scrittura sulla cartella e sul file e riavvia Kalvento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei %1 ist keine Kalvento-Datenbank (sie wurde ersetzt oder ist zerstört). Bitte lege die richtige Datei in das Datenverzeichnis oder spiele eine Datensicherung ein.</source>
        <translation>Il file %1 non è un database di Kalvento (è stato sostituito o è distrutto). Metti il file giusto nella cartella dei dati o ripristina un backup.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Datenbank %1 kann nicht geöffnet werden. Bitte prüfe, ob das Datenverzeichnis vorhanden ist und Du darin schreiben darfst.</source>
        <translation>Impossibile aprire il database %1. Verifica che la cartella dei dati esista e che tu possa scriverci.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Es konnte keine Verbindung zur Datenbank hergestellt werden %1</source>
        <translation>Impossibile connettersi al database %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Datenbank ist defekt. Ich öffne den Explorer, klicke die kalventov2.sqlite mit rechts an und wähle Senden an -&gt; ZIP. Schicke diese als Anhang an</source>
        <translation>Il database è danneggiato. Apro il file manager: fai clic destro su kalventov2.sqlite e scegli Invia a -&gt; ZIP. Invialo come allegato a</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, wir versuchen sie zu reparieren.</source>
        <translation>, proveremo a ripararlo.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <location filename="../../tools/Support.ui" line="+14"/>
        <source>Supportanfrage stellen</source>
        <translation>Invia una richiesta di assistenza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Über welche E-Mail erreichen wir Dich?</source>
        <translation>A quale indirizzo e-mail possiamo contattarti?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Beschreibe uns Dein Problem</source>
        <translation>Descrivici il tuo problema</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>In Log-Dateien befinden sich keine Zugangsdaten oder ähnliche Sicherheitsrelevante Informationen. Hier werden insbesondere Fehler aufgezeichnet, die uns helfen können, Dein Problem zu beheben.</source>
        <translation>I file di log non contengono dati di accesso né altre informazioni rilevanti per la sicurezza. Vi vengono registrati soprattutto gli errori che possono aiutarci a risolvere il tuo problema.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Log-Datei von heute mitsenden</source>
        <translation>Invia anche il file di log di oggi</translation>
    </message>
    <message>
        <location filename="../../tools/Support.cpp" line="+101"/>
        <source>Die Support-Anfrage wird gesendet...</source>
        <translation>Invio della richiesta di supporto...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Das Senden wurde abgebrochen. Die Support-Anfrage kann trotzdem schon bei uns angekommen sein: bitte warte auf unsere Antwort, bevor Du sie noch einmal sendest.</source>
        <translation>L&apos;invio è stato annullato. La richiesta di assistenza potrebbe esserci comunque già arrivata: attendi la nostra risposta prima di inviarla di nuovo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vielen Dank für Deine Nachricht, wir bearbeiten diese und melden uns schnellstmöglich bei Dir</source>
        <translation>Grazie per il tuo messaggio, lo elaboreremo e ti risponderemo il prima possibile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Es tut mir leid, die Nachricht konnte nicht gesendet werden. Bitte nutze unsere Support-Email: </source>
        <translation>Mi dispiace, non è stato possibile inviare il messaggio. Usa la nostra e-mail di assistenza: </translation>
    </message>
</context>
<context>
    <name>SupportAct</name>
    <message>
        <location filename="../../tools/SupportAct.ui" line="+14"/>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dieses Formular dient lediglich zu Supportzwecken</source>
        <translation>Questo modulo serve solo a scopi di assistenza</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Schlüssel</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>SupportRequest</name>
    <message>
        <location filename="../../tools/SupportRequest.cpp" line="+25"/>
        <source>Informationen für den Support:</source>
        <translation>Informazioni per l&apos;assistenza:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mein Betriebssystem: </source>
        <translation>Il mio sistema operativo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ich nutze MySQL als Datenbank</source>
        <translation>Uso MySQL come database</translation>
    </message>
</context>
<context>
    <name>TableReplaceGuard</name>
    <message>
        <location filename="../../db/TableReplaceGuard.cpp" line="+36"/>
        <source>Die Datenübertragung wurde nicht gestartet: ob an anderen Arbeitsplätzen das Programm läuft, ließ sich nicht lesen. Es wurde nichts verändert.</source>
        <translation>Il trasferimento dei dati non è stato avviato: non è stato possibile leggere se il programma è in esecuzione su altre postazioni. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datenübertragung wurde nicht gestartet: an %1 läuft das Programm gerade und kann Anzeigen inserieren, die Übertragung würde ihm alle Tabellen unter den Händen ersetzen. Es wurde nichts verändert. Bitte beende das Programm dort und starte die Übertragung dann erneut.</source>
        <translation>Il trasferimento dei dati non è stato avviato: il programma è in esecuzione su %1 e può pubblicare annunci; il trasferimento gli sostituirebbe tutte le tabelle. Non è stato modificato nulla. Chiudi lì il programma e avvia di nuovo il trasferimento.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Die Datenübertragung wurde nicht gestartet: an diesem Arbeitsplatz werden gerade %n Anzeige(n) veröffentlicht. Es wurde nichts verändert. Bitte warte, bis der Postausgang fertig ist, und starte die Übertragung dann erneut.</source>
        <translation>
            <numerusform>Il trasferimento dei dati non è stato avviato: su questa postazione si sta pubblicando %n annuncio. Non è stato modificato nulla. Attendi che la posta in uscita sia terminata e avvia di nuovo il trasferimento.</numerusform>
            <numerusform>Il trasferimento dei dati non è stato avviato: su questa postazione si stanno pubblicando %n annunci. Non è stato modificato nulla. Attendi che la posta in uscita sia terminata e avvia di nuovo il trasferimento.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetAccountBoxes</name>
    <message>
        <location filename="../../shops/setup/TargetAccountBoxes.cpp" line="+39"/>
        <source>Die Konten konnten nicht gelesen werden, darum lassen sich keine Zielkonten wählen und die Schnittstelle nicht speichern. Versuche es später noch einmal.</source>
        <translation>Non è stato possibile leggere gli account, quindi non è possibile scegliere account di destinazione né salvare l&apos;interfaccia. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>- Bitte auswählen -</source>
        <translation>- Seleziona -</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Du musst unter &quot;Zielkonten und Datenquellen&quot; mindestens ein Zielkonto festlegen</source>
        <translation>Devi impostare almeno un account di destinazione in &quot;Account di destinazione e fonti dati&quot;</translation>
    </message>
</context>
<context>
    <name>TemplateAction</name>
    <message>
        <location filename="../../adops/TemplateAction.cpp" line="+82"/>
        <source>Neue Anzeige erstellt</source>
        <translation>Nuovo annuncio creato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Anzeige wurde in den Vorlagen gespeichert</source>
        <translation>L&apos;annuncio è stato salvato nei modelli</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Neue Vorlagen</source>
        <translation>Nuovi modelli</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Es wurden %n neue Vorlagen aus den gewählten Anzeigen erstellt</source>
        <translation>
            <numerusform>È stato creato %n nuovo modello dagli annunci selezionati</numerusform>
            <numerusform>Sono stati creati %n nuovi modelli dagli annunci selezionati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../tools/UpdateCheck.cpp" line="+136"/>
        <source>Update-Suche nicht möglich</source>
        <translation>Ricerca aggiornamenti non riuscita</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Ein neues Update ist verfügbar</source>
        <translation>È disponibile un nuovo aggiornamento</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Version ist %1, Deine ist %2. Bitte aktualisieren.</source>
        <translation>La versione è %1, la tua è %2. Aggiorna, per favore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version %1 ist verfügbar, Deine ist %2, klick mich doppelt für mehr Infos.</source>
        <translation>La versione %1 è disponibile, la tua è %2, fai doppio clic su di me per maggiori informazioni.</translation>
    </message>
</context>
<context>
    <name>UploadAction</name>
    <message>
        <location filename="../../adops/UploadAction.cpp" line="+107"/>
        <source>In Anzeigenausgang legen</source>
        <translation>Metti negli annunci in uscita</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+100"/>
        <location line="+53"/>
        <source>Anzeigen im Ausgang</source>
        <translation>Annunci in uscita</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Die ausgewählen Anzeigen wurden in den Anzeigenausgang verschoben und werden demnächst inseriert</source>
        <translation>Gli annunci selezionati sono stati spostati negli annunci in uscita e verranno pubblicati a breve</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die ausgewählte Anzeige hat keine aktive Plattform, bitte füge diese hinzu</source>
        <translation>L&apos;annuncio selezionato non ha alcuna piattaforma attiva, aggiungine una</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mehrere ausgewählte Anzeigen haben keine aktive Plattform, bitte füge diese hinzu</source>
        <translation>Diversi annunci selezionati non hanno alcuna piattaforma attiva, aggiungine una</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eine Anzeige hat keinen Bestand und wurde ignoriert</source>
        <translation>Un annuncio non ha giacenza ed è stato ignorato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Anzeigen haben keinen Bestand und wurden ignoriert</source>
        <translation>%1 annunci non hanno giacenza e sono stati ignorati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planung aufheben</source>
        <translation>Annulla pianificazione</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die ausgewählen Anzeigen werden demnächst aktualisiert</source>
        <translation>Gli annunci selezionati verranno aggiornati a breve</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Erneut probieren</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die ausgewählen Anzeigen werden demnächst inseriert</source>
        <translation>Gli annunci selezionati verranno pubblicati a breve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Eine Anzeige wird gerade inseriert und kann erst danach erneut probiert werden</source>
        <translation>Un annuncio è in fase di pubblicazione e potrà essere riprovato solo dopo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Anzeigen werden gerade inseriert und können erst danach erneut probiert werden</source>
        <translation>%1 annunci sono in fase di pubblicazione e potranno essere riprovati solo dopo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inserieren abbrechen</source>
        <translation>Annulla pubblicazione</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Plattform hat diese Anzeigen schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden. Damit sie nicht doppelt online gehen, werden sie nicht erneut inseriert:

%1

Prüfe auf der Plattform, ob die Anzeige dort online ist. Mit &quot;%2&quot; gibst Du sie frei und legst sie in ihren Ordner zurück.</source>
        <translation>La piattaforma ha già accettato questi annunci, ma non è stato possibile salvarne l&apos;ID annuncio. Per evitare che vadano online due volte, non verranno pubblicati di nuovo:

%1

Controlla sulla piattaforma se l&apos;annuncio è online. Con &quot;%2&quot; li sblocchi e li rimetti nella loro cartella.</translation>
    </message>
</context>
<context>
    <name>WillhabenAdRefresh</name>
    <message>
        <location filename="../../workers/adsync/WillhabenAdRefresh.cpp" line="+55"/>
        <source>Die Anzeigen von willhaben konnten nicht gelesen werden</source>
        <translation>Impossibile leggere gli annunci di willhaben</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Geänderter Preis von willhaben wurde übernommen</source>
        <translation>Prezzo modificato su willhaben acquisito</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Die Anzeige hat %n neue(n) Besucher auf willhaben</source>
        <translation>
            <numerusform>L&apos;annuncio ha %n nuovo visitatore su willhaben</numerusform>
            <numerusform>L&apos;annuncio ha %n nuovi visitatori su willhaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WillhabenLoginDialog</name>
    <message>
        <location filename="../../accounts/WillhabenLoginDialog.cpp" line="+13"/>
        <source>Bei willhaben einloggen</source>
        <translation>Accedi a willhaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login vollständig</source>
        <translation>Accesso completato</translation>
    </message>
</context>
<context>
    <name>WorkerStopNotice</name>
    <message>
        <location filename="../WorkerStopNotice.cpp" line="+9"/>
        <source>Kalvento wird beendet</source>
        <translation>Kalvento si sta chiudendo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kalvento wartet, bis diese Arbeiten sicher abgeschlossen sind:
%1</source>
        <translation>Kalvento attende che queste attività siano concluse in sicurezza:
%1</translation>
    </message>
</context>
<context>
    <name>WorkerThreads</name>
    <message>
        <location filename="../WorkerThreads.cpp" line="+160"/>
        <source>Hintergrundarbeit</source>
        <translation>Attività in background</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <location filename="../../common/WriteFailure.cpp" line="+82"/>
        <source>Der Datenträger %1 ist voll, %2 konnte nicht geschrieben werden. Bitte schaffe dort Platz und versuche es erneut.</source>
        <translation>L&apos;unità %1 è piena, non è stato possibile scrivere %2. Libera spazio e riprova.</translation>
    </message>
</context>
<context>
    <name>condelegate</name>
    <message>
        <location filename="../../messages/condelegate.cpp" line="+364"/>
        <source>Antwort wird gerade gesendet...</source>
        <translation>Risposta in invio...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Senden fehlgeschlagen: %1</source>
        <translation>Invio non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.cpp" line="+35"/>
        <source>Das Programm wurde bereits gestartet.</source>
        <translation>Il programma è già stato avviato.</translation>
    </message>
</context>
</TS>
