#pragma once

// What the pager shows, written out from the window's description rather
// than taken from its design tables, so a slip in either shows up.

inline const char* const kWelcome = "Welcome to Gorvat's Zoodlewump (you buggers)!";
inline const char* const kPage1Text = "I'll be your host, Snorkwell.\r\n\r\n"
                                      "What's that? You need HELP with this game? Impossible!\r\n\r\n"
                                      "Well, I'll see what I can do. Click Next to begin.";
inline const char* const kPage6Title = "Well, that's all you need!";
inline const char* const kPage6Text = "Now get going, ye buggers.\r\n\r\n"
                                      "Hurry up and play so you can get back to worshiping my good buddy, Captain "
                                      "Glumpkin.\r\n\r\n"
                                      "He owns you, you know.";
inline const char* const kPage5Text = "Watch out for the Anti-Awesome! If you pick him three times, you are LOSAR."
                                      "\r\n(In case you were wondering, you do not want to be LOSAR)";
