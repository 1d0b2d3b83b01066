#pragma once

#include "Engine/scene/Tween.h"
#include "Scripts/foundation/pools/PoolSystem.h"

namespace Kestrane {

class AudioClipExtended;
class RectTransform;
class Text;
class TweenWindow;

struct CountryCentroid {
    std::string CountryCode;
    double Latitude = 0, Longitude = 0;  ///< Degrees.
};

/// Where countries lie, from the table "countries".
class CountryCentroidProvider : public Component {
public:
    const CountryCentroid* TryGetCountry(std::string_view countryCode) const;
    const CountryCentroid& GetRandomCountry() const;

private:
    void OnCreate() override;

    OrderedMap<std::string, CountryCentroid> _centroids;
};

/// A map of the world on which countries light up.
class WorldMapUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_poolSystem); }

    void AddCountryMarker(float delay, bool withSound);  ///< A faint one, anywhere.
    void AddCountryMarker(std::string_view countryCode, float delay, bool withSound);

private:
    static Vec2 LatLonToMapUV(double longitude, double latitude) { return {(longitude + 180) / 360, (90 - latitude) / 180}; }
    void PlayMarker(const CountryCentroid& centroid, float duration, float delay, float scale, int repeats);
    /// `mapSize`, or the picture's own size while that is zero.
    Vec2 MapSize() const;

    Ref<RectTransform> _mapImage;
    Ref<RectTransform> _markersHolder;  ///< Upside down, since the map's v grows southwards.
    Vec2 _mapSize{0, 0};                ///< The whole world's width and height in the holder's units.
    Asset<PoolConfig> _markerPool;
    Ref<CountryCentroidProvider> _centroidProvider;
    Curve _markerCurve;
    Asset<AudioClipExtended> _markerSound;
    Ref<PoolSystem> _poolSystem;
};

/// The show of looking for an opponent; a part of the home screen's controller.
class SearchUI : public Tracked {
public:
    void Describe(Fields& fields);

    Routine Search();
    /// Pops the title's characters in or out together. An empty text keeps the title.
    Tween AnimateText(bool on, const std::string& text);
    void SetActive(bool on, bool immediately);
    void ShowMarker(std::string_view countryCode) { _worldMapUI->AddCountryMarker(countryCode, 0, true); }

private:
    Ref<TweenWindow> _searchWindow;
    Ref<Text> _searchTitle;
    Ref<WorldMapUI> _worldMapUI;
    std::vector<std::string> _searchTexts;
    Vec2 _searchTime{1, 3};  ///< The least and the most seconds.
    Vec2 _textDelayMultiplier{0.5f, 1.5f};
    Vec2i _markersAmount{2, 8};      ///< Up to, but excluding, the second.
    float _showHideDuration = 0.1f;  ///< Seconds.
    Ease _showEase = Ease::OutBack, _hideEase = Ease::InBack;
    Tween _textSequence;
};

/// Scales all characters of a label together, after a delay of one character's share of the duration.
Tween PopCharacters(Text& label, float from, float to, float duration, Ease ease);

}  // namespace Kestrane
