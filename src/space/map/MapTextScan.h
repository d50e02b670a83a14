#pragma once
// A quick reading of map files in the plain form the map tool writes. The full reader
// (SaveLoad::ParseMapDocument) builds an XML document of the whole file first; this one
// reads the text once, start to end, and builds nothing but the MapInfo.
//
// The plain form: ASCII only; an optional <?xml ...?> declaration at the very start;
// then one root element holding the sections, which hold their entries (three levels of
// elements, no deeper); attributes written name="value" or name='value', blanks between
// them; blanks (space, tab, line breaks) and nothing else between elements.
//
// It gives exactly what the full reader gives, or nothing. Nothing for a file outside
// the plain form (a comment, an entity, text, a fourth level, a section's name below the
// top level, a control character inside a value, ...) and nothing for a file the full
// reader refuses (a section or attribute missing, a malformed value, a cost, a spawn
// count or a weapon kind out of range): the full reader then reads the file, or says
// what is wrong with it.
#include <optional>
#include <string_view>

#include "space/map/MapInfo.h"

namespace tanks {

class MapTextScan {
public:
    // The map of `text`; no value when the full reader has to read it. `file` and
    // `resource` of the result stay empty.
    static std::optional<MapInfo> Read(std::string_view text);
};

}  // namespace tanks
