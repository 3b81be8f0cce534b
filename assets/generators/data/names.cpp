// The seventeen name lists.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

#include "data_files.h"
#include "ini_file.h"

namespace datagen {

namespace {

// How a built surname joins its two parts.
// Fused lowers the second part (Ash + Ford = Ashford); Kept keeps its capital
// (Mac + Leod = MacLeod).
enum class Join { Fused, Kept, Spaced };

// Each first part is tried with each second, so a rule offers the product of the two lists. No
// part may be empty, since SoundsRight looks at the last letter of one and the first letter of the
// other; Split keeps to this by dropping empty words.
struct PartRule {
  std::vector<std::string> firsts;
  std::vector<std::string> seconds;
  Join join;
};

// One output file and the means to fill it. With no rules the real names alone must reach the
// count, or WriteNameFiles fails.
struct NameList {
  const char* file;  // in data/, and its source names/<file>.txt
  int sections;      // the count the game reads; a constant of the program
  std::vector<PartRule> rules;  // builds the rest when the real names run short
};

// Built names stay short enough for the list columns.
constexpr size_t LongestBuiltName = 14;

bool IsVowel(char c) {
  return std::string("aeiouyAEIOUY").find(c) != std::string::npos;
}

// Changes ASCII capitals only and ignores the locale, so the result is the same on every machine.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

// Junctions a speaker would not say: three equal letters, or two vowels that meet
// across the parts ("Villa" + "alegre").
bool SoundsRight(const std::string& first, const std::string& second, Join join) {
  // The space keeps the parts of a name such as Del Olmo apart, so neither test below applies.
  if (join == Join::Spaced) {
    return true;
  }
  // Neu + acker is refused here, because u meets a.
  if (IsVowel(first.back()) && IsVowel(second.front())) {
    return false;
  }
  const std::string name = first + Lower(second);
  const std::string lower = Lower(name);
  // Runs over the lowered name, so a capital cannot hide a repeat. Gross + stein gives grossstein
  // and is refused; Mc + Call has only two c's in a row and passes.
  for (size_t i = 2; i < lower.size(); ++i) {
    if (lower[i - 2] == lower[i] && lower[i - 1] == lower[i]) {
      return false;
    }
  }
  return true;
}

// FNV-1a: a fixed, platform-free order in which built names are taken.
uint32_t NameHash(const std::string& text) {
  // The 32-bit product is meant to wrap. Changing the hash would reorder the built names and so
  // change which of them reach the data files.
  uint32_t hash = 2166136261u;
  for (char c : text) {
    // The cast gives a byte above 127 the same value whether char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Appends the names in file order and keeps the first of any duplicates. An empty file is not an
// error here; the count is checked later by WriteNameFiles. On failure the names read so far stay
// in the vector.
bool ReadRealNames(const std::string& path, std::vector<std::string>& names, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::set<std::string> seen;
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode leaves the CR of a CR LF ending on the line. Trailing blanks go too, since
    // WriteIniFile refuses a value that ends in one.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
      line.pop_back();
    }
    if (line.empty()) {
      continue;
    }
    // Lists show the first letter as an initial and sort by raw bytes.
    if (line.size() > 20 || line[0] < 'A' || line[0] > 'Z') {
      *error = path + ": unusable name \"" + line + "\"";
      return false;
    }
    if (seen.insert(line).second) {
      names.push_back(line);
    }
  }
  return true;
}

// Tops the list up to its count with built names. All candidates are collected and sorted before
// any is taken, so the order of the rules does not matter, but adding or removing a part can
// change the choice. Without rules, or with enough real names, nothing is added.
void AddBuiltNames(const NameList& list, std::vector<std::string>& names) {
  // Starts with the real names, so a built name never repeats one of them, nor one that another
  // rule has already made.
  std::set<std::string> taken(names.begin(), names.end());
  std::vector<std::string> built;
  for (const PartRule& rule : list.rules) {
    for (const std::string& first : rule.firsts) {
      for (const std::string& second : rule.seconds) {
        if (!SoundsRight(first, second, rule.join)) {
          continue;
        }
        const std::string name = rule.join == Join::Fused  ? first + Lower(second)
                                 : rule.join == Join::Kept ? first + second
                                                           : first + " " + second;
        // The limit is inclusive: Schwarz + mueller has exactly 14 letters and is kept.
        if (name.size() <= LongestBuiltName && taken.insert(name).second) {
          built.push_back(name);
        }
      }
    }
  }
  // Hash order mixes the parts, so the taken names are not all one prefix.
  std::sort(built.begin(), built.end(), [](const std::string& a, const std::string& b) {
    const uint32_t ha = NameHash(a);
    const uint32_t hb = NameHash(b);
    // Equal hashes fall back to the text. std::sort does not keep the order of equal items, so
    // without this the result could differ between libraries.
    return ha != hb ? ha < hb : a < b;
  });
  // Built names go behind the real ones and stop at the count. If the candidates run out first the
  // list stays short, which the caller reports.
  for (const std::string& name : built) {
    if (names.size() >= static_cast<size_t>(list.sections)) {
      break;
    }
    names.push_back(name);
  }
}

// Cuts a comma-separated literal into words. Blanks before a word are dropped and blanks inside it
// stay, so "De la" is one part; a blank before a comma would stay on the word.
std::vector<std::string> Split(const char* words) {
  std::vector<std::string> out;
  std::string word;
  // The loop has no end condition because the terminator must first be handled like a comma, or
  // the last word would be lost.
  for (const char* c = words;; ++c) {
    if (*c == ',' || *c == '\0') {
      if (!word.empty()) {
        out.push_back(word);
      }
      word.clear();
      if (*c == '\0') {
        break;
      }
    } else if (*c != ' ' || !word.empty()) {
      word += *c;
    }
  }
  return out;
}

// The word lists are adjacent literals that the compiler joins, so each line but the last must end
// in a comma, or two words would fuse into one.
std::vector<NameList> AllLists() {
  // English place-name surnames: an old word for a tree, colour or owner, then a
  // settlement or landscape ending (Ash-ford, Thorn-ley).
  const PartRule englishPlaces{
      Split("Ash, Ald, Alder, Bark, Bel, Birch, Black, Brad, Bram, Brent, Brid, Brom, Brook, "
            "Bur, Burn, Cald, Carl, Chad, Chat, Chil, Clay, Cliff, Cold, Cot, Cran, Dal, Dar, "
            "Dun, East, Elm, Fair, Farn, Fen, Fern, Fox, Gar, Glen, Gold, Gran, Green, Had, "
            "Hal, Ham, Har, Hart, Haw, Hay, Hazel, Heath, Hen, Hol, Holm, Horn, Kel, Ken, "
            "Kings, Kirk, Lang, Lin, Lock, Long, Mar, Mel, Mid, Mill, Mor, Nor, Oak, Old, "
            "Pen, Pem, Pick, Rad, Ram, Raven, Red, Rid, Rock, Ros, Sand, Shel, Sher, Stan, "
            "Stock, Sud, Sum, Thorn, Tid, Wad, Wal, War, Wel, Wen, West, Whit, Wil, Win, "
            "Wood, Ather, Bas, Brin, Crom, Elling, Hather, Ruther, Sel, Stam, Ted, Thur"),
      Split("by, bury, combe, croft, dale, den, don, field, ford, gate, ham, hurst, land, "
            "ley, low, more, ridge, shaw, stead, stone, ton, wick, well, wood, worth, ward, "
            "cott, brook, burn, hill, holt, wade, bourne, thorpe, well"),
      Join::Fused};
  // Son-of names from English given names.
  const PartRule englishFathers{
      Split("Adam, Alan, Albert, Alfred, Andrew, Arthur, Bernard, Daniel, David, Dick, "
            "Edward, Gilbert, Harry, Henry, Hugh, Jack, John, Matthew, Morris, Neil, Nick, "
            "Owen, Paul, Peter, Philip, Ralph, Richard, Robert, Roger, Simon, Steven, Thomas, "
            "Walter, William, Tom, Will, Jeff, Rob, Ben, Hob, Daw, Wat, Jen, Tim, Fred, Hal, "
            "Mat, Pat, Nel, Gib, Dob, Hod, Jack, Kit, Law, Sim, Harri, Ander, Emer"),
      Split("son, s"), Join::Fused};
  // Two prefixes and forty clans give 80 candidates. Both prefixes end in c, so the vowel test
  // never refuses one.
  const PartRule englishClans{
      Split("Mac, Mc"),
      Split("Adam, Alpine, Andrew, Arthur, Aulay, Bain, Call, Clure, Coll, Connell, Crae, "
            "Dermott, Duff, Farlane, Gill, Gillivray, Govern, Grath, Inness, Ivor, Kenna, "
            "Kinnon, Lachlan, Leod, Lure, Master, Millan, Murdo, Nair, Naughton, Neill, Nulty, "
            "Phail, Quarrie, Rory, Sween, Taggart, Tavish, Vicar, Whirter"),
      Join::Kept};
  // French article names: Du before a place, Le before a trait or trade, La before a
  // feminine place.
  const PartRule frenchOfThe{
      Split("Du"),
      Split("bois, pont, mont, val, pre, puy, four, moulin, chene, champ, bourg, fresne, roc, "
            "breuil, pin, jardin, vivier, mas, plessis, pont, chatel, hamel"),
      Join::Fused};
  // Du, Le and La end in a vowel, so their second parts must begin with a consonant; SoundsRight
  // drops any other without a message.
  const PartRule frenchThe{
      Split("Le"),
      Split("blanc, brun, noir, roux, grand, petit, fort, bon, beau, clerc, comte, moine, "
            "gros, jeune, tellier, breton, normand, page, sueur, maitre, fevre, roy, bihan, "
            "gall, guen, cocq, marchand, mercier, vasseur, franc"),
      Join::Fused};
  const PartRule frenchTheFeminine{
      Split("La"),
      Split("croix, fontaine, riviere, roche, combe, garde, porte, chapelle, grange, motte, "
            "salle, vigne, plaine, borde, marche, cour, bruyere, haye, tour, forge, lande"),
      Join::Fused};
  const PartRule frenchStems{
      Split("Bert, Gir, Rich, Lamb, Mor, Gaut, Thib, Guill, Ren, Mich, Fourn, Garn, Chev, "
            "Bon, Ger, Bouch, Char, Clem, Dur, Fav, Gal, Jourd, Lef, Mass, Perr, Poir, Tess, "
            "Vid, Bar, Cor, Fab, Gar, Jacqu, Marc, Pasc, Thev, Bouv, Rob, Mart, Mer"),
      Split("et, ot, in, eau, ier, ard, on, and, aud, ault, elin, aux, ignon"), Join::Fused};
  const PartRule frenchPlaces{Split("Beau, Mont, Bel, Ville, Roche, Font"),
                              Split("champ, mont, lieu, fort, regard, soleil, neuve, ferrand, "
                                    "val, marais, clair, rose, blanc"),
                              Join::Fused};
  // 48 first parts and 19 second parts give 912 pairs before the tests, for a list of 462. Umlauts
  // are spelled out, as in mueller, because WriteIniFile refuses bytes outside ASCII.
  const PartRule germanParts{
      Split("Schwarz, Weiss, Gross, Klein, Hoch, Lang, Alt, Neu, Berg, Stein, Wald, Feld, "
            "Bach, Brunn, Burg, Dorf, Eich, Linden, Rosen, Sonnen, Winter, Sommer, Hof, "
            "Kirch, Muehl, Eisen, Gold, Silber, Adler, Falken, Hirsch, Wolfs, Baum, Hassel, "
            "Kessel, Loewen, Ehren, Frei, Blumen, Apfel, Birken, Tannen, Buchen, Eber, Oster, "
            "Wester, Nord, Sued"),
      Split("mann, berg, stein, feld, bach, dorf, hof, huber, meier, bauer, wald, "
            "brunner, hausen, acker, thal, hardt, mueller, schmidt, rieder"),
      Join::Fused};
  // Spanish place surnames: a noun and an adjective that agrees with it.
  const PartRule spanishFeminine{
      Split("Villa, Torre, Fuente, Casa, Sierra, Pena, Vega, Cuesta, Puebla, Ribera"),
      Split("nueva, real, verde, franca, blanca, mayor, rubia, seca, llana, fria, hermosa, "
            "larga, rica, clara, morena, honda"),
      Join::Fused};
  const PartRule spanishMasculine{
      Split("Monte, Campo, Val, Rio, Castro, Puerto, Valle, Pozo, Prado, Llano"),
      Split("negro, verde, mayor, real, largo, rico, llano, frio, hermoso, blanco, nuevo, "
            "seco, rubio, claro, moreno, hondo"),
      Join::Fused};
  const PartRule spanishOfThe{
      Split("De la"),
      Split("Cruz, Rosa, Torre, Fuente, Vega, Pena, Sierra, Cueva, Paz, Mora, Hoz, Serna, "
            "Calle, Riva, Parra, Plaza, Barca, Garza"),
      Join::Spaced};
  const PartRule spanishOf{
      Split("Del"),
      Split("Rio, Valle, Castillo, Toro, Pino, Olmo, Moral, Campo, Monte, Pozo, Prado, Real, "
            "Arco, Barco, Puerto, Rosal, Villar, Pilar, Carmen, Solar"),
      Join::Spaced};

  // Only the English, French, German and Spanish surnames have rules. Each other list needs a
  // source file with at least as many distinct names as the count given here.
  return {
      {"chinese-name", 19, {}},
      {"east-name", 62, {}},
      {"east-surname", 87, {}},
      {"english-name", 19, {}},
      {"english-surname", 3589, {englishPlaces, englishFathers, englishClans}},
      {"french-name", 19, {}},
      {"french-surname", 509, {frenchOfThe, frenchThe, frenchTheFeminine, frenchPlaces, frenchStems}},
      {"german-name", 19, {}},
      {"german-surname", 462, {germanParts}},
      {"holland-name", 42, {}},
      {"holland-surname", 59, {}},
      {"italian-name", 169, {}},
      {"italian-surname", 249, {}},
      {"japanese-name", 19, {}},
      {"japanese-surname", 29, {}},
      {"spanish-name", 19, {}},
      {"spanish-surname", 637, {spanishFeminine, spanishMasculine, spanishOfThe, spanishOf}},
  };
}

}  // namespace

// Handles the lists one by one and stops at the first failure, so files written before it stay in
// the folder.
bool WriteNameFiles(const std::string& dataFolder, std::string* error) {
  // The sources are read from a folder fixed at compile time, not from the program folder that
  // receives the results.
  const std::string sourceFolder =
      std::string(PUGNARA_SOURCE_DIR) + "/assets/generators/data/names/";
  for (const NameList& list : AllLists()) {
    std::vector<std::string> names;
    if (!ReadRealNames(sourceFolder + list.file + ".txt", names, error)) {
      return false;
    }
    AddBuiltNames(list, names);
    // Must come before the resize, which would otherwise fill a short list with empty names.
    if (names.size() < static_cast<size_t>(list.sections)) {
      *error = std::string(list.file) + ": only " + std::to_string(names.size()) + " names";
      return false;
    }
    // Drops surplus real names from the end, so the order of the source file decides which ones
    // survive.
    names.resize(static_cast<size_t>(list.sections));
    std::vector<IniSection> sections;
    for (const std::string& name : names) {
      // One section per name with the single key N. WriteIniFile numbers the sections from 1, so a
      // name's place in the vector decides its number.
      sections.push_back({{"N", name}});
    }
    if (!WriteIniFile(dataFolder + "/" + list.file + ".ini", sections, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace datagen
