// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the bundler put into the page beside the scripts, as data blocks
// read by id when they are needed.

// The data blocks come after the page's script: read once this has settled.
export const parsed = new Promise((resolve) => {
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', resolve, { once: true });
  } else {
    resolve();
  }
});

// A picture of the design ("info.jpg") as a data: address; empty while the
// page is still being read.
export function picture(name) {
  return document.getElementById(`picture:${name}`)?.textContent ?? '';
}

// The program's English texts as [context, German source, English].
export function englishTexts() {
  return JSON.parse(document.getElementById('english').textContent);
}

// The page's own fonts (Liberation Sans cut down to what the page shows,
// under a name of its own), added once the first frame is on the screen: the
// text is set in the installed Liberation Sans or Arial until then, whose
// letters have the same widths. They are read first and put in use
// together, so that the browser lays the page out once more for them, not
// once as they are named and again as each arrives. Settles when both are
// in use (or could not be read, which leaves the installed ones).
export async function addFonts() {
  await parsed;
  const faces = [];
  for (const weight of ['normal', 'bold']) {
    const source = document.getElementById(`font:${weight}`)?.textContent;
    if (source) faces.push(new FontFace('Fadenstrahlrohr Sans', `url(${source})`, { weight }));
  }
  const loaded = await Promise.allSettled(faces.map((face) => face.load()));
  loaded.forEach((result, i) => {
    if (result.status === 'fulfilled') document.fonts.add(faces[i]);
  });
}
