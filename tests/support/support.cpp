// Anchor of the test support library (keeps it non-empty).
