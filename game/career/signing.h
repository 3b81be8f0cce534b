// Signing a boxer from the search list with the contract terms on offer.
#pragma once

enum class OfferOutcome {
    Signed,    // the boxer joined; the search list is rebuilt
    NotMade,   // no valid offer or no free slot: a message says why
    Refused,   // the boxer turned the offer down
};

// The offer of OfferYears and OfferShares to the SearchSelection.
OfferOutcome OfferContract();
