#pragma once
// Turns any indexable collection into a list's data: a new list with the
// same items in the same order, or none for none.

#include <any>
#include <memory>
#include <vector>

/** A list's items. */
using DataProvider = std::shared_ptr<std::vector<std::any>>;

/** Makes data lists for SimpleVList. */
class DataProviderUtil {
public:
    template <class C>
    static DataProvider getDataProvier(const C* collection) {
        if (!collection) return nullptr;
        return getDataProvier(*collection);
    }
    template <class C>
    static DataProvider getDataProvier(const C& collection) {
        auto out = std::make_shared<std::vector<std::any>>();
        out->reserve(std::size(collection));
        for (const auto& item : collection) out->emplace_back(item);
        return out;
    }
};
