#pragma once

#include <QString>

// Preparing conversation and chat messages for display as HTML.

// Replaces chat emoticons that follow a blank (or open the message) by
// emoji, and trims the message.
void emoticonsToEmoji(QString &message);

// Escapes the message as HTML and turns its plain http, https, ftp and ftps
// addresses into anchors whose text colour is the placeholder "spancolor"
// (the view replaces it by its link colour). A message that already holds
// "href=" gets no anchors. Carriage returns become line feeds. With narrow
// set, "_" in long shown addresses becomes "-".
void RemoveLinks(QString &message, bool narrow);
