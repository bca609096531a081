#pragma once
// Registers the components of the offer, sign-in and gift pages with the template loader (the home
// scene's composition calls it before the home is built).
namespace home_pages {

void RegisterOfferPages();

}  // namespace home_pages
