#pragma once
#include "scrollViewLayer.h"

// The paged scroll view whose page moves glide over 0.1 s instead of jumping.
class scrollViewLayer2 : public scrollViewLayer {
public:
    static scrollViewLayer2* create();

    scrollViewLayer2() = default;

protected:
    void moveContentToX(float x) override;
};
