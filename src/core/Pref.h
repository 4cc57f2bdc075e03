#pragma once

// The user's preferences.
class Pref {
public:
    // The imperial twin of every length read-out: 0 none, 1 feet and inches,
    // 2 decimal feet.
    int Imperial = 1;
};
