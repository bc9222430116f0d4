#pragma once

#include <Qt>

// The data roles of a conversation-list row. Display is the ad title,
// decoration the picture path (a text); the others carry the conversation's
// columns and the reply's working state.
namespace ConversationListRole {
enum Role : int {
    Title = Qt::DisplayRole,
    PicturePath = Qt::DecorationRole,
    TextShort = 257,
    BuyerName = 258,   // sellername for willhaben.at
    SellerName = 259,
    OwnRole = 260,
    DateText = 261,
    Id = 262,
    Platform = 263,
    Unread = 264,      // int
    Boundness = 265,
    AdId = 266,
    ViewCount = 267,
    WatchCount = 268,
    Price = 269,
    PriceType = 270,
    Folder = 271,      // int
    Marker = 272,      // int
    Account = 273,
    Cid = 274,
    Draft = 275,       // the reply being written
    AccountLabel = 276,
    CidLong = 277,
    FixedNote = 278,
    Sending = 281,     // the text being sent
    LastError = 282,
    Attachments = 355, // file paths joined by "||"
};
}
