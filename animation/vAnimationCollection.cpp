/*
 * Reads the file name and variant from the parameters and takes the shared collection from
 * vAnimationCollectionFile, which loads it or finds it in its cache.
 */
#include "animation/vAnimationCollection.h"

#include "animation/vAnimationCollectionFile.h"
#include "engine/ComponentRegistry.h"

namespace mz {

void vAnimationCollection::Load(const ComponentParams& params) {
    const std::string file = params.String("file");
    if (file.empty()) params.Fail("vAnimationCollection needs \"file\"");
    data = vAnimationCollectionFile::Load(file, params.String("variant"));
}

}  // namespace mz
