// The texts the game font draws while a capture lives: one entry per run of glyphs laid
// side by side on one line, with the place of its first glyph. The font has no picture
// (there is no display in the tests) but lays out exactly as in the game.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/services/game_font.h"
#include "shared/glyph_tables.h"

struct DrawnText {
    std::string text;
    int x;
    int y;
};

class TextCapture {
public:
    TextCapture()
    {
        LoadFont(GameFont, "gfx\\no-such-font.tga", GameGlyphTable);
        Texts().clear();
        SetGlyphWatcher(Watch);
    }
    ~TextCapture()
    {
        SetGlyphWatcher(nullptr);
        FreeFont(GameFont);
    }
    TextCapture(const TextCapture&) = delete;
    TextCapture& operator=(const TextCapture&) = delete;

    static std::vector<DrawnText>& Texts()
    {
        static std::vector<DrawnText> texts;
        return texts;
    }
    void Clear() { Texts().clear(); }

    // The text as the font shows it: characters without a glyph are skipped.
    static std::string Visible(const std::string& text)
    {
        std::string out;
        for (char c : text)
            if (FindGlyph(GameFont, static_cast<unsigned char>(c)) >= 0)
                out += c;
        return out;
    }
    // Where DrawTextLeft, DrawTextCentered and DrawTextRight (spacing 0) put the text.
    static DrawnText Left(const std::string& text, int x, int y) { return {Visible(text), x, y}; }
    static DrawnText Centered(const std::string& text, int x1, int x2, int y)
    {
        return {Visible(text), (x2 - TextWidth(GameFont, text.c_str(), 0) - x1) / 2 + x1, y};
    }
    static DrawnText Right(const std::string& text, int x, int y)
    {
        return {Visible(text), x - TextWidth(GameFont, text.c_str(), 0), y};
    }

private:
    static void Watch(int index, int x, int y)
    {
        static int end = 0;
        std::vector<DrawnText>& texts = Texts();
        const Glyph& glyph = GameGlyphTable[index];
        const char character = static_cast<char>(glyph.code);
        // Spacing 0: a text's glyphs touch. DrawTextRight lays them from the last one back.
        const bool sameLine = !texts.empty() && texts.back().y == y;
        if (sameLine && x == end) {
            texts.back().text += character;
            end = x + glyph.advance;
        } else if (sameLine && x + glyph.advance == texts.back().x) {
            texts.back().text.insert(texts.back().text.begin(), character);
            texts.back().x = x;
        } else {
            texts.push_back({std::string(1, character), x, y});
            end = x + glyph.advance;
        }
    }
};

inline bool operator==(const DrawnText& a, const DrawnText& b)
{
    return a.text == b.text && a.x == b.x && a.y == b.y;
}

inline std::ostream& operator<<(std::ostream& out, const DrawnText& t)
{
    return out << '"' << t.text << "\" at (" << t.x << ", " << t.y << ")";
}
