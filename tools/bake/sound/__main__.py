from ..jobs import main
from .catalogue import jobs

main(jobs())
