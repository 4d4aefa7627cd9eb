#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace esp {

namespace {

bool namesACacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool any = folders != nullptr && FcStrListNext(folders) != nullptr;
    if (folders != nullptr)
        FcStrListDone(folders);
    return any;
}

}  // namespace

// The 2.14 releases start by parsing the configuration, then parse the
// templates for their descriptions alone, add default cache folders (with a
// warning) where the configuration names none, and build the font set. Other
// releases may start differently, so they keep their own start.
bool FollowsFontconfigsOwnStart()
{
    const int version = FcGetVersion();
    return version >= 21400 && version < 21500;
}

bool LoadFontConfiguration()
{
    if (!FollowsFontconfigsOwnStart())
        return false;
    FcConfig* config = FcConfigCreate();
    if (config == nullptr)
        return false;
    const bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) && namesACacheFolder(config)
                        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // Once current, the configuration holds a reference of its own.
    FcConfigDestroy(config);
    return loaded;
}

}  // namespace esp
