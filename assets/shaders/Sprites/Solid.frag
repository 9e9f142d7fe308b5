// The colour of the vertices alone.

void main() { fragColor = vColor; }
