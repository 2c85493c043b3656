// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/coil_field.h"
#include "sim/point3.h"
#include "sim/sim_state.h"
#include "sim/table.h"
#include "sim/trajectory.h"

namespace fsr {

inline constexpr int kCoilPoints = 2000;  // four turns of 500 points
inline constexpr int kAxesCapacity = 120;
inline constexpr int kAxesInUse = 111;  // entries 112..120 are never written

using CoilTable = Table<TPoint3, kCoilPoints>;
using AxesTable = Table<TPoint3, kAxesCapacity>;
using CubeTable = Table<TPoint3, 8>;
using SegmentTable = Table<TPoint3, 2>;
using ArrowTable = Table<TPoint3, 7>;
// The marks' ladder: its two ends, then the two ends of each mark's bar.
using MarksTable = Table<TPoint3, 2 + 2 * Apparatus::kMaxMarks>;

// The whole model of one running simulation: the apparatus, the simulation
// state, every point
// table of the wire model and the rotated twin of each table. Its owner keeps
// it for the whole run and hands it by reference to the functions that read or
// write it; nothing in here is allocated after construction but the coils'
// field table, once per tube the first time a path goes through the real
// field. All tables start as zeros.
struct World {
  Apparatus apparatus = DesignedApparatus();
  SimState state;

  BeamTable Beam;                     // electron path, entries 1..state.run.SampleCount valid
  FieldDeviationTable BeamDeviation;  // the real field's deviation at each sample
  VelocityTable BeamVelocity;         // the electron's velocity at each sample
  CoilFieldCache FieldTable;          // the coils' field per ampere, for the real field's paths
  CoilTable Coil1;      // far coil at the start-up view, z from 160 down to 144 (designed)
  CoilTable Coil2;      // near coil, z from -160 up to -144
  AxesTable Axes;       // axis lines, arrow heads, letters, centimetre ticks
  CubeTable Cube;       // corners of the dotted reference cube
  SegmentTable Barrel;  // ends of the gun barrel
  SegmentTable Holder;  // ends of the gun holder rod
  ArrowTable Arrow;     // outline of the field arrow
  MarksTable Marks;     // the measuring marks, where the apparatus has them

  // The same tables after the view rotation, filled before every frame.
  BeamTable BeamRot;
  CoilTable Coil1Rot;
  CoilTable Coil2Rot;
  AxesTable AxesRot;
  CubeTable CubeRot;
  SegmentTable BarrelRot;
  SegmentTable HolderRot;
  ArrowTable ArrowRot;
  MarksTable MarksRot;
};

}  // namespace fsr
