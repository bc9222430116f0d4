/*
 * Numbers the per-ad values that the row filler writes, and that the list widget reads back for
 * its id index, price totals, markers and drag data. ItemListRow turns these numbers into array
 * positions by subtracting the first role, so the run from first to last must stay gapless and its
 * order matters.
 */
#pragma once

#include <Qt>

// Data roles of the ad list rows. Everything an ad row carries is stored in
// column 0 under these roles, so the views, the markers, the totals and the
// drag never ask the database for what the list shows.
enum ItemListRole : int {
    DescExcerptRole = Qt::UserRole + 1, // 257
    TotalViewCountRole,                 // 258
    TotalWatchCountRole,                // 259
    // Summed as trimmed text converted to a whole number, so a text that is not a plain integer
    // adds 0 to the total.
    PriceRole,                          // 260
    PriceTypeRole,                      // 261
    LocationDatesRole,                  // 262
    ItemIdRole,                         // 263
    AccountRole,                        // 264
    FolderRole,                         // 265
    EbayActiveRole,                     // 266
    SeoUrlRole,                         // 267
    NotesRole,                          // 268
    // Key of the list's row index, compared as text; a drag writes it as "id|folder" for each
    // selected row.
    IdRole,                             // 269
    AltPictureRole,                     // 270
    MarkerRole,                         // 271
    PlanningRole,                       // 272
    MarktdeActiveRole,                  // 273
    MessageUnreadRole,                  // 274
    FolderOldRole,                      // 275
    LastErrorRole,                      // 276
    // A current row with -5 or -1 here cannot be dragged.
    ShownFolderKindRole,                // 277
    ShownFolderRole,                    // 278
    QuestionInfoRole,                   // 279
    CanExtendRole,                      // 280
    StateRole,                          // 281
    AccountMarktdeRole,                 // 282
    MarktdeStateRole,                   // 283
    MarktdeIdRole,                      // 284
    QuokaActiveRole,                    // 285
    QuokaStateRole,                     // 286
    AccountQuokaRole,                   // 287
    MarktdeEndDateRole,                 // 288
    QuokaEndDateRole,                   // 289
    AccountKalaydoRole,                 // 290
    KalaydoActiveRole,                  // 291
    KalaydoStateRole,                   // 292
    MessageCountRole,                   // 293
    KalaydoEndDateRole,                 // 294
    HasOnlineRole,                      // 295
    HasOnlineSinceRole,                 // 296
    ExternalIdRole,                     // 297
    QuantityRole,                       // 298
    SkuRole,                            // 299
    FolderActiveRole,                   // 300
    LocationRole,                       // 301
    AccountTagsRole,                    // 302
    FeaturesRole,                       // 303
    CurrencyRole,                       // 304
    KalaydoIdRole,                      // 305
    QuokaIdRole,                        // 306
    AccountTagCountRole,                // 307
    ViewCountRole,                      // 308
    MarktdeViewCountRole,               // 309
    KalaydoViewCountRole,               // 310
    QuokaViewCountRole,                 // 311
    // Replaces PriceRole in the totals while a sale stage folder is current.
    SalePriceRole,                      // 312
    SaleDateTimeRole,                   // 313
    SaleOnRole,                         // 314
    SalePayDateTimeRole,                // 315
    SaleShipDateTimeRole,               // 316
    // Outside the run, so ItemListRow gives it slot 60 by a check of its own.
    ExtraPlatformStatesRole = 406,
};

// The run fills slots 0 to 59 (316 - 257 = 59); one more role would land on slot 60, which is
// already taken.
static_assert(SaleShipDateTimeRole == 316, "ad list roles must end at 316");
