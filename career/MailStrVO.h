#pragma once
// The texts of one mail type.

#include <map>
#include <string>

/** One mail type's title and body per language code, as the mail texts hold them. */
struct MailStrVO {
    std::string type;                             ///< the mail type (also the key the reader files it under)
    std::map<std::string, std::string> strDic;    ///< language code to body
    std::map<std::string, std::string> titleDic;  ///< language code to title
};
