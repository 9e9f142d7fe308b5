#pragma once

// Everything that the pages of objects and ornament are composed of.

#include "artwork/figures/animals.h"
#include "artwork/figures/critters.h"
#include "artwork/figures/people.h"
#include "artwork/kit/lettering.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/belongings.h"
#include "artwork/motifs/buildings.h"
#include "artwork/motifs/collections.h"
#include "artwork/motifs/decorations.h"
#include "artwork/motifs/furniture.h"
#include "artwork/motifs/greenery.h"
#include "artwork/motifs/parcels.h"
#include "artwork/motifs/party.h"
#include "artwork/motifs/props.h"
#include "artwork/motifs/sweets.h"
#include "artwork/motifs/toys.h"
#include "artwork/motifs/trees.h"
#include "artwork/scenes/arrangements.h"
#include "artwork/scenes/scenery.h"
#include "artwork/scenes/settings.h"
