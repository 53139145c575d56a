#pragma once

namespace plyfold {

// An object whose stored form is kept apart from its live content (the serialisable
// dictionaries keep parallel key and value lists for the content files). A reader that fills
// the live content directly calls this afterwards so that the stored form catches up.
class IUpdateSerializationPresentation {
public:
    virtual ~IUpdateSerializationPresentation() = default;
    virtual void UpdateSerializationPresentation() = 0;

protected:
    IUpdateSerializationPresentation() = default;
    IUpdateSerializationPresentation(const IUpdateSerializationPresentation&) = default;
    IUpdateSerializationPresentation& operator=(const IUpdateSerializationPresentation&) = default;
};

}  // namespace plyfold
