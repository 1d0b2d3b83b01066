/*
 * Plays the search for an opponent: titles pop in and out while markers light up on a world map.
 * Search picks one random length and spreads the markers and the waits between titles over it. The
 * map turns a country's latitude and longitude, read from a table when the provider is created,
 * into a place on the picture. Markers come from a pool and go back to it when their animation
 * completes.
 */
#include "Scripts/match/search/SearchUI.h"

#include "Engine/core/Random.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/windows/TweenWindow.h"

namespace Kestrane {

void CountryCentroidProvider::OnCreate() {
    const std::string table = Assets::ReadFile("countries");
    // The first line holds no country and is skipped.
    for (const auto& line : Split(table, '\n') | std::views::drop(1)) {
        const auto cells = Split(line, ',');
        if (cells.size() < 4) continue;
        const auto latitude = ParseFloat(cells[0]), longitude = ParseFloat(cells[1]);
        const std::string code = ToUpper(Trim(cells[3]));
        // A line whose numbers cannot be parsed is left out, and a repeated code replaces the
        // earlier entry. Codes are stored in capitals, as the lookup expects.
        if (latitude && longitude) _centroids[code] = {code, *latitude, *longitude};
    }
}

const CountryCentroid* CountryCentroidProvider::TryGetCountry(std::string_view countryCode) const {
    return _centroids.Find(ToUpper(countryCode));
}

const CountryCentroid& CountryCentroidProvider::GetRandomCountry() const {
    if (_centroids.empty()) throw AssetError("countries: has no valid line");
    return (_centroids.begin() + Random::Range(0, int(_centroids.size())))->second;
}

void WorldMapUI::Describe(Fields& fields) {
    fields("mapImage", _mapImage)("markersHolder", _markersHolder)("mapSize", _mapSize);
    fields("markerPool", _markerPool)("centroidProvider", _centroidProvider);
    fields("markerCurve", _markerCurve)("markerSound", _markerSound);
}

void WorldMapUI::AddCountryMarker(float delay, bool withSound) {
    PlayMarker(_centroidProvider->GetRandomCountry(), 2, delay, 0.75f, 1);
    if (withSound) PlaySound(_markerSound);
}

void WorldMapUI::AddCountryMarker(std::string_view countryCode, float delay, bool withSound) {
    const CountryCentroid* country = _centroidProvider->TryGetCountry(countryCode);
    // An unknown code still lights up a country, a random one. This marker is twice as large as a
    // faint one and repeats three times.
    PlayMarker(country ? *country : _centroidProvider->GetRandomCountry(), 0.75f, delay, 1.5f, 3);
    if (withSound) PlaySound(_markerSound);
}

Vec2 WorldMapUI::MapSize() const {
    // Compares the squared length with a tiny limit, so that a size of almost zero counts as
    // unset.
    if (glm::dot(_mapSize, _mapSize) >= 1e-10f) return _mapSize;
    return (_mapImage ? _mapImage : _markersHolder)->Size();
}

void WorldMapUI::PlayMarker(const CountryCentroid& centroid, float duration, float delay, float scale, int repeats) {
    _poolSystem->InitPool<Image>(*_markerPool);
    Image& marker = _poolSystem->Spawn(Prefab<Image>(_markerPool->source.Source()));
    marker.Object().SetParent(&_markersHolder->Object(), false);
    marker.Object().SetLocalScale(scale);
    // Longitude 90 and latitude 45 give (0.75, 0.25). With a centred pivot and a map of 360 by 180
    // that is (90, -45), which the upside-down holder shows north of the centre.
    marker.Rectangle().SetAnchoredPosition((LatLonToMapUV(centroid.Longitude, centroid.Latitude) - _markersHolder->Pivot()) * MapSize());
    // The marker is spawned now but may wait out a delay, and a reused one could still be visible
    // from its last run.
    marker.SetAlpha(0);
    Tween::Value(marker, 0, 1, duration, [&marker](float alpha) { marker.SetAlpha(alpha); })
        .SetEase(_markerCurve)
        .SetLoops(repeats)
        .SetDelay(delay)
        .OnComplete([pools = _poolSystem, &marker] { pools->Despawn(marker); });
}

Tween PopCharacters(Text& label, float from, float to, float duration, Ease ease) {
    const auto scaleAll = [&label](float scale) {
        for (int i = 0, count = label.CharacterCount(); i < count; ++i) label.SetCharacterScale(i, scale);
    };
    scaleAll(from);
    // Ten characters and 0.1 s give a delay of 0.01 s; the lower limit of 1 avoids dividing by
    // zero for an empty label.
    return Tween::Value(label, from, to, duration, scaleAll).SetEase(ease).SetDelay(duration / float(std::max(label.CharacterCount(), 1)));
}

void SearchUI::Describe(Fields& fields) {
    fields("_searchWindow", _searchWindow)("_searchTitle", _searchTitle)("_worldMapUI", _worldMapUI)("_searchTexts", _searchTexts);
    fields("_searchTime", _searchTime)("_textDelayMultiplier", _textDelayMultiplier)("_markersAmount", _markersAmount);
    fields("showHideDuration", _showHideDuration)("showEase", _showEase)("hideEase", _hideEase);
}

void SearchUI::SetActive(bool on, bool immediately) { _searchWindow->SetActive(on, immediately); }

Routine SearchUI::Search() {
    SetActive(true, false);
    const float seconds = Random::Range(_searchTime.x, _searchTime.y);
    // The markers are all started here, with delays scattered over the search, so the loop does
    // not wait for them.
    for (int left = Random::Range(_markersAmount.x, _markersAmount.y); left > 0; --left)
        _worldMapUI->AddCountryMarker(Random::Range(0.0f, seconds), false);

    for (const std::string& text : _searchTexts) {
        AnimateText(true, text);
        co_await _textSequence;
        // With 3 s and three texts a title stays for 0.5 to 1.5 s. The pops come on top, so the
        // whole show can outlast the chosen time.
        co_await Seconds{seconds / float(_searchTexts.size()) * Random::Range(_textDelayMultiplier.x, _textDelayMultiplier.y)};
        AnimateText(false, "");
        co_await _textSequence;
    }
}

Tween SearchUI::AnimateText(bool on, const std::string& text) {
    if (!text.empty()) _searchTitle->SetText(text);
    // The former pop is stopped first, or both would scale the same characters.
    _textSequence.Kill();
    return _textSequence = PopCharacters(*_searchTitle, on ? 0 : 1, on ? 1 : 0, _showHideDuration, on ? _showEase : _hideEase);
}

}  // namespace Kestrane
