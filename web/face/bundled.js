// What the bundler put into the page beside the scripts, as data blocks
// read by id when they are needed.

// A picture of the design ("info.jpg") as a data: address.
export function picture(name) {
  return document.getElementById(`picture:${name}`)?.textContent ?? '';
}

// The program's English texts as [context, German source, English].
export function englishTexts() {
  return JSON.parse(document.getElementById('english').textContent);
}
