"""The objects the game copies at run time (pooled loads, grown cells), one file each under
scenes/templates/. The scene's checks and the tests read this table."""

from .cargo import feed_sack_template
from .fields import bale_template, cell_template, ripe_cell_template

TEMPLATES = {
    "FieldCell": cell_template,
    "HayBale": bale_template,
    "FeedSack": feed_sack_template,
    "RipeFieldCell": ripe_cell_template,
}
