#pragma once

// The menu's ways out of the app. The first two claim their reward a moment later, whatever has become of the menu by
// then. Where the system cannot open what they need, they leave it on the clipboard instead and claim nothing.
namespace tessavo {

// Offers a text message, or else a mail, that recommends the app.
void shareApp();

// Opens the brand's account, in the site's app where there is one.
void followBrand();

}  // namespace tessavo
